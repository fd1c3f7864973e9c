/*
 * Maps a form letter to its translated panel name; every letter but 'W' and 'G' gets the "N/A"
 * name.
 */
#include "formnames.h"

#include "text.h"

const char *ShownFormName(char form) {
    switch (form) {
    case 'W':
        return Tr("KestoView", "Whole Bean");
    case 'G':
        return Tr("KestoView", "Ground");
    default:
        return Tr("KestoView", "N/A");
    }
}

const char *AllFormsName() {
    return Tr("KestoView", "All");
}
