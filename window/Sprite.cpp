// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Sprite.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStringView>
#include <algorithm>
#include <array>
#include <span>

#include "core/Choreography.h"

namespace {

// A figure's names, and what each frame of its sheet shows in words, for a screen reader.
struct Figure {
    art::Sheet sheet;
    QStringView objectName;
    QStringView accessibleName;
    std::span<const QStringView> frames;  // by frame number
    QStringView pastTheSheet;             // a frame number the sheet lacks, which shows nothing
};

// Looking at the cheese, carrying a piece of it home, caught by the cat.
constexpr std::array<QStringView, core::kMouseCaughtFrame + 1> kMouseFrames = {
    u"смотрит на сыр", u"смотрит на сыр", u"несёт кусочек сыра", u"несёт кусочек сыра", u"поймана котом",
};
// Frame n shows the cheese after n pieces have been eaten, the last one its crumbs.
constexpr std::array<QStringView, core::kCheeseCrumbsFrame + 1> kCheeseFrames = {
    u"целый, кусков: 10",        u"осталось кусков: 9 из 10", u"осталось кусков: 8 из 10", u"осталось кусков: 7 из 10",
    u"осталось кусков: 6 из 10", u"осталось кусков: 5 из 10", u"осталось кусков: 4 из 10", u"осталось кусков: 3 из 10",
    u"осталось кусков: 2 из 10", u"осталось кусков: 1 из 10", u"остались крошки",
};
// In the order the cat wakes.
constexpr std::array<QStringView, 5> kCatFrames = {
    u"спит", u"приоткрыл один глаз", u"приоткрыл другой глаз", u"проснулся", u"поймал мышку",
};

constexpr std::array<Figure, 3> kFigures = {{
    {art::Sheet::Mouse, u"mouse", u"Мышка", kMouseFrames, {}},
    {art::Sheet::Cheese, u"cheese", u"Сыр", kCheeseFrames, u"сыра не осталось"},
    {art::Sheet::Cat, u"cat", u"Кот", kCatFrames, {}},
}};

const Figure& figureOf(art::Sheet sheet) {
    return *std::find_if(kFigures.begin(), kFigures.end(), [sheet](const Figure& f) { return f.sheet == sheet; });
}

QString frameDescription(art::Sheet sheet, int frame) {
    if (frame < 0)
        return {};
    const Figure& figure = figureOf(sheet);
    const auto n = static_cast<std::size_t>(frame);
    return (n < figure.frames.size() ? figure.frames[n] : figure.pastTheSheet).toString();
}

}  // namespace

Sprite::Sprite(art::Pictures& pictures, art::Sheet sheet, QWidget* parent)
    : QWidget(parent), sheet_(sheet), frameSource_([&pictures, sheet, this](int frame) -> const QImage& {
          return pictures.keyedFrame(sheet, frame, devicePixelRatioF());  // drawn again for dense screens
      }) {
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);  // moves over a figure never count as moves over the hut
    setObjectName(figureOf(sheet).objectName.toString());
    setAccessibleName(figureOf(sheet).accessibleName.toString());
    setPicture(0);
}

void Sprite::setFrame(int frame) {
    setPicture(frame);
    const QString description = frameDescription(sheet_, frame);
    if (description != accessibleDescription())
        setAccessibleDescription(description);
    // The frame reaches the screen before setFrame returns, with everything else that changed
    // since the last paint (the move of the step before, whose old place Qt has marked as well).
    // Only what changed is painted: a whole-window paint at every frame would add a millisecond
    // or two to each step of a run.
    repaint();
}

void Sprite::setPicture(int frame) {
    shownFrame_ = frame;
    picture_ = nullptr;  // a number the sheet lacks: the figure keeps its place and size, shows nothing
    if (frame >= 0 && frame < art::frameCount(sheet_)) {
        try {
            picture_ = &frameSource_(frame);
            resize(picture_->deviceIndependentSize().toSize());
        } catch (const std::exception&) {
            if (missingPicture_)
                missingPicture_();
        }
    }
}

void Sprite::paintEvent(QPaintEvent*) {
    if (!picture_)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, *picture_);
}

void Sprite::mousePressEvent(QMouseEvent* event) { event->accept(); }
void Sprite::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void Sprite::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void Sprite::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
