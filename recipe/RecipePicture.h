#pragma once

class BData;

// The recipe's picture: RGB bytes (3 per pixel, rows from the top) in 7257, sized by 7862 x 7863.
struct RecipePicture {
    int width = 0;
    int height = 0;
    const unsigned char* rgb = nullptr;  // points into the record; valid until it changes
};

// True only when both sizes are above 0 and the stored bytes hold width x height x 3 of them,
// so a damaged or hostile file can never make a reader run past the end of the blob.
bool GetRecipePicture(const BData& recipe, RecipePicture& out);
