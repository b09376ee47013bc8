#include "Sprite.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "MessageBoxes.h"
#include "Unit1.h"

namespace window {
namespace {
TSprite::FrameSource& Source() {
    static TSprite::FrameSource source;
    return source;
}
}  // namespace

void TSprite::SetFrameSource(FrameSource source) { Source() = std::move(source); }

TSprite::TSprite(art::Sheet sheet, std::uint8_t frame) : QWidget(nullptr), sheet_(sheet) {
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);  // moves over a sprite never count as moves over the hut
    SetFrame(frame);
}

void TSprite::SetFrame(std::uint8_t frame) {
    try {
        shownFrame_ = frame;
        if (frame < art::FrameCount(sheet_)) {
            const auto& source = Source();
            picture_ = source ? &source(sheet_, frame) : &art::KeyedFrame(sheet_, frame);
            resize(picture_->size());
        } else {
            picture_ = nullptr;  // no picture: the sprite keeps its place and size, shows nothing
        }
    } catch (const std::exception&) {
        picture_ = nullptr;
        ShowBox(Form1, {AppTitle(), QStringLiteral("CAN`T OPEN! BIG TROUBLE :0"), QMessageBox::NoIcon, std::nullopt});
        QCoreApplication::quit();
    }
    // The frame reaches the screen before SetFrame returns, with everything else that changed
    // since the last paint (the move of the step before, whose old place Qt has marked as well).
    // Only what changed is painted: a whole-window paint at every frame would add a millisecond
    // or two to each step of a run.
    if (Form1) Form1->repaint(geometry());
}

void TSprite::MoveTo(int left, int top) { move(left, top); }

void TSprite::paintEvent(QPaintEvent*) {
    if (!picture_) return;
    QPainter painter(this);
    painter.drawImage(0, 0, *picture_);
}

void TSprite::mousePressEvent(QMouseEvent* event) { event->accept(); }
void TSprite::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void TSprite::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void TSprite::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace window
