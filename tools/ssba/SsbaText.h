#pragma once
// A line-oriented text form of an animation, for fixture files made by hand:
//
//   flags 8                       file flags
//   fps 30
//   image body.png                image 0, 1, ... in order
//   part NAME PARENT IMAGE [hidden=N] [blend=N]
//   frame                         starts the next frame
//   entry part=N src=X,Y,W,H pos=X,Y [originx=N] [originy=N] [rot=F] [scalex=F] [scaley=F]
//         [alpha=N] [flipx] [flipy] [hide] [tl=DX,DY] [tr=..] [bl=..] [br=..] [blend=N]
//         [color=AARRGGBB] [ctl=..] [ctr=..] [cbl=..] [cbr=..]
//   user part=N [int=N] [rect=A,B,C,D] [point=X,Y] [str=TEXT]
//
// Blank lines and lines starting with '#' are skipped. Each optional key sets its entry flag bit.
#include <string>

#include "SsbaAnimation.h"

namespace ssba {

// False with "line N: why" in error for a line that cannot be read.
bool parseText(const std::string& text, Animation& out, std::string* error);

// False with what is wrong when a part's parent or image, or an entry's or a user datum's part,
// names nothing: a parent is -1 or a lower-numbered part, an image -1 (none) or one of the images;
// and when it has no part or no frame, which the player refuses.
bool checkReferences(const Animation& animation, std::string* error);

}  // namespace ssba
