// SPDX-License-Identifier: MIT
#pragma once

#include "layout/controltable.h"

#include <QHash>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <span>

namespace wendova {

// The window's own palette: every role set, so that no desktop theme shows through.
QPalette WindowPalette();

// Creates the controls of `table` on `window`, each named after its row, placed in
// logical pixels and dressed in its colours and font. Returns them by name.
QHash<QString, QWidget*> BuildControls(QWidget* window, std::span<const ControlRow> table,
                                       const Catalogue& words);

// Gives assistive technology the names of `names`; the other controls are known by
// their captions.
void NameControls(const QHash<QString, QWidget*>& controls,
                  std::span<const AccessibleNameRow> names, const Catalogue& words);

// Says every caption of the table again in `words`, fitting each to its room.
void SpeakCaptions(const QHash<QString, QWidget*>& controls, std::span<const ControlRow> table,
                   const Catalogue& words);

// Tab and Shift+Tab visit the controls of `order` in turn.
void SetTabOrder(const QHash<QString, QWidget*>& controls, std::span<const char* const> order);

} // namespace wendova
