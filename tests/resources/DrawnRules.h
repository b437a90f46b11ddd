#pragma once
// The rules of what a player sees, over what a picture draws (its drawn nodes, as the picture layer
// records them beside the picture): each finding is one line naming the picture, the rule, the
// node or nodes (member, else class and text or picture file) and their boxes in window points.
#include <string>
#include <vector>

#include "picture/DrawnNodes.h"

class DrawnRules {
public:
    enum Rule {
        kTextsOverlap,
        kTextCut,
        kPictureOverText,
        kRowOverOutside,
        kDialogOffPanel,
        kNoBackground,
        kSpriteWithoutTexture,
        kPastTheWindow,
        kGaugeWithoutFrame,
        kRuleCount
    };
    // The rule's name, as its findings give it.
    static const char* name(Rule rule);

    // Where the window and the host's bars lie (window points).
    struct Window {
        picture::DrawnNodes::Box window, header, footer;
    };

    struct Finding {
        Rule rule;
        std::string line;
    };

    // Every finding of every rule on one picture's drawn nodes; picture names it in each line.
    static std::vector<Finding> check(const std::string& picture, const picture::DrawnNodes& drawn, const Window& w);

    // A node as the findings name it, with its box.
    static std::string describe(const picture::DrawnNodes::Node& node);
    static std::string boxText(const picture::DrawnNodes::Box& box);
};
