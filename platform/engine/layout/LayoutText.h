#pragma once
// A compact, readable text form of a LayoutDocument, for authoring test layouts by hand.
// One statement per line; `#` starts a comment; a line ending in `{` opens a block closed by `}`.
//
//   script                                   the document is script-controlled (rare)
//   autoplay <id>                            explicit auto-play id (usually a sequence flag instead)
//   sequence <id> "<name>" <duration> [chain <id|"name">] [autoplay] [{
//       callback <time> "<selector>" [root|owner|none]     (root when left out)
//       sound <time> "<file>" [<pitch> <pan> <gain>]       (1 0 1 when left out)
//   }]
//   node <Class> [{                          the first node is the root; sequences come before it
//       controller "<name>"
//       member root|owner "<name>"
//       [custom] [phone|desktop] <Type> <name> <values...>
//       animate <id|"sequence"> <Type> <name> {
//           <time> <easing> [<option>] <values...>
//       }
//       node <Class> ...
//   }]
//
// <Type> is the editor's type name (Position, Size, Point, ScaleLock, Degrees, Integer, Float,
// Check, SpriteFrame, Color3, Byte, Text, FontTTF, Block, BlockCCControl, CCBFile, String, ...).
// Values follow the file's field order (see LayoutProperty.h): numbers, `true`/`false` for flags,
// quoted or bare texts, and names for the enumerations: corners bottomLeft topLeft topRight
// bottomRight percent multiplyResolution; sizes absolute percent relativeContainer
// horizontalPercent verticalPercent multiplyResolution; scales absolute multiplyResolution;
// targets none root owner. The trailing corner, size or scale rule may be left out (0).
// Easings: instant linear cubicIn cubicOut cubicInOut elasticIn elasticOut elasticInOut
// bounceIn bounceOut bounceInOut backIn backOut backInOut; cubic and elastic ones take an option.
#include <string>

#include "engine/layout/LayoutDocument.h"

namespace engine {

class LayoutText {
public:
    // False with `error` ("line 12: ...") when the text is not a valid layout.
    static bool parse(const std::string& text, LayoutDocument& out, std::string& error);
    // The canonical text of a document; parse(print(doc)) gives doc back.
    static std::string print(const LayoutDocument& doc);
};

}  // namespace engine
