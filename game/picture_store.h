#pragma once

#include "toolkit/picture.h"

#include <array>

// The hidden holder of the pictures that the main window takes at run time: the stored
// backgrounds, the roaming picture's looks and an empty picture. Never shown; made at
// its first read, with all its pictures, and kept until the program ends.
class PictureStore
{
public:
    PictureStore();

    // Member 0: the board picture; 1 and 2: the stored backgrounds; 3: one never shown.
    Picture Image1(int index) const;
    // Holds no picture: reading it gives the empty picture.
    Picture Image2() const { return Picture(); }
    // Members 0 to 3: the roaming picture's looks; 4: the right mark.
    Picture Image3(int index) const;

private:
    std::array<Picture, 4> m_image1;
    std::array<Picture, 5> m_image3;
};
