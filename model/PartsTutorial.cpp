/*
 * Binds the model to u_parts_tutorial as a user table keyed by parts_tutorial_id.
 */
#include "model/PartsTutorial.h"

PartsTutorial::PartsTutorial() { bindUserTable("u_parts_tutorial", "parts_tutorial_id"); }

PartsTutorial::~PartsTutorial() = default;
