#pragma once

// The kit that every screen is built from; docs/screens.md shows how.

#include "content/Kit/Buttons.h"
#include "content/Kit/Elements.h"
#include "content/Kit/Flourishes.h"
#include "content/Kit/Forms.h"
#include "content/Kit/Frames.h"
#include "content/Kit/Icons.h"
