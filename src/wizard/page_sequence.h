// The order of the pages per mode: each entry names a page and where Back
// leads from it. Next leads to the following entry's page.
#pragma once

namespace wizard {

enum class SequenceDirection : int { Next = 1, Back = 2 };
const char* SequenceDirectionName(SequenceDirection direction);

// The page after (Next) or before (Back) `pageId` in the sequence of
// `mode`: a page id, kNoPage when the page is not in the sequence or the
// sequence ends, kPageNone where the wizard ends or for a mode without one.
int SequencePage(int mode, int pageId, SequenceDirection direction);

}  // namespace wizard
