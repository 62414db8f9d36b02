// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

#include "words/catalogue.h"

class QSvgRenderer;

namespace wendova {

// The drawing of the SVG file `file` at its own size and one device pixel to a logical
// pixel, kept beside it as bare RGB pixels (FILE.rgb, made by tools/draw_diagrams): the
// file's text costs the start-up a font and the layout of every line.
QString KeptDrawing(const QString& file);

// An image control that shows an SVG file stretched over the whole control. The file is
// read and parsed when the control is first painted, so a picture that is never shown
// costs nothing; its drawing is kept at the device pixel ratio it was painted at, and a
// repaint at that ratio only copies it. At ratio 1, at the file's own size, the drawing
// kept beside the file is shown instead.
class SvgPicture : public QWidget {
    Q_OBJECT
public:
    SvgPicture(const QString& file, QWidget* parent = nullptr);
    ~SvgPicture() override;

    // Draws the labels of the file's text elements that name a word (their ids) in
    // `words`; English draws the file as it stands.
    void Speak(const Catalogue& words);
    // The file's text as drawn, labels said: the tests read it.
    QByteArray Source() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap Drawing(qreal ratio);

    QString file_;
    // The file's text with its labels said, when not English.
    QByteArray said_;
    std::unique_ptr<QSvgRenderer> renderer_;
    QPixmap drawn_;
};

} // namespace wendova
