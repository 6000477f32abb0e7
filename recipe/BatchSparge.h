#pragma once

class BData;

// The sparge water split into batches for a batch sparge (fl oz). Batch 0 is the water added
// to the mash before the first drain; the caller asks 0, 1, 2, ... until the answer is 0.
// drainFirst comes back set when that answer is the first runnings to drain rather than water
// to add. The mash gives the grain weight, the batch size as percent of the tun volume and the
// even-batches and drain-first flags.
double BatchSpargeVolume(BData& recipe, BData& mash, int batch, bool& drainFirst);
