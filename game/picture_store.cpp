/*
 * Holds the pictures the main window swaps in at run time, in two fixed arrays loaded from
 * resources when the store is constructed. Reads go through index checks that cover exactly each
 * array's members.
 */
#include "game/picture_store.h"

#include "assets/picture_paths.h"
#include "toolkit/checked_index.h"

// The order sets meaning: Command1_Click asks Image1 for floor(r + r) + 1 with r below 1, which is
// only 1 or 2. Timer2_Timer asks Image3 for 0 to 3.
PictureStore::PictureStore()
    : m_image1 { Picture::fromResource(PicturePaths::board),
                 Picture::fromResource(PicturePaths::backgroundA),
                 Picture::fromResource(PicturePaths::backgroundB),
                 Picture::fromResource(PicturePaths::backgroundC) }
    , m_image3 { Picture::fromResource(PicturePaths::look0),
                 Picture::fromResource(PicturePaths::look1),
                 Picture::fromResource(PicturePaths::look2),
                 Picture::fromResource(PicturePaths::look3),
                 Picture::fromResource(PicturePaths::rightMark) }
{
}

Picture PictureStore::Image1(int index) const
{
    return m_image1[size_t(checkedIndex(index, 0, 3, "Form2.Image1"))];
}

Picture PictureStore::Image3(int index) const
{
    return m_image3[size_t(checkedIndex(index, 0, 4, "Form2.Image3"))];
}
