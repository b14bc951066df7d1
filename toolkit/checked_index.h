#pragma once

#include <QtGlobal>

// A table index outside its bounds is a programming fault that nothing can repair:
// it ends the program with a message, as an error inside any handler would.
inline int checkedIndex(int index, int first, int last, const char *table)
{
    if (index < first || index > last)
        qFatal("Index %d out of range %d..%d of %s", index, first, last, table);
    return index;
}
