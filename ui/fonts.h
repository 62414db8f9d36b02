// SPDX-License-Identifier: MIT
#pragma once

#include "layout/controltable.h"

#include <QFont>

namespace wendova {

// The window's fonts were MS Sans Serif in points at 96 dots per inch; elsewhere the
// face falls back to the metric-compatible Liberation Sans, Arial or Helvetica, then
// DejaVu Sans. Sizes
// become logical pixels so that text keeps its proportion to the twips layout.
QFont WindowFont(const FontStyle& style);

} // namespace wendova
