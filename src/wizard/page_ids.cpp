/*
 * Gives the protocol names of the four frame buttons; any other id is "other".
 */
#include "wizard/page_ids.h"

namespace wizard {

const char* ButtonName(int id) {
    switch (id) {
        case kButtonBack:
            return "Back";
        case kButtonNext:
            return "Next";
        case kButtonCancel:
            return "Cancel";
        case kButtonHomepage:
            return "Homepage";
        default:
            return "other";
    }
}

}  // namespace wizard
