#pragma once

// The toolkit reads an image file only through a handler registered for its format, and knows
// none but BMP by itself. Every picture the program ships (icons, colour swatches, the start-up
// picture, the swatches of report previews) is a PNG file. The program registers the handler
// first thing at start; code of the class library that reads pictures on its own calls this as
// well, so that it works without the program. A handler already registered is kept.
void RegisterImageHandlers();
