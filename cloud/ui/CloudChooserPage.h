#pragma once

// The cloud recipe chooser: nothing but its list of the account's recipes; a pick becomes the
// dialog's record.
void AttachCloudChooserPage();
