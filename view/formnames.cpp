#include "formnames.h"

#include "panel.h"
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

FormLook FormPointLook(char form) {
    switch (form) {
    case 'W':
        return {VAL_SOLID_CIRCLE, 0x6b3e26};
    case 'G':
        return {VAL_SOLID_SQUARE, 0xe07b00};
    default:
        return {VAL_CROSS, 0x808080};
    }
}
