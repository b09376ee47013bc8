// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader says after each guess. Each message reaches it as a notification: an
// object of the window that draws nothing and takes no click, named by the message, which
// appears as the message is made. A screen reader that runs behind still speaks every
// notification shown to it, where it skips a move of the focus that a later move overtook; and
// the keyboard focus stays where the player has it. Once the reader has read it, a notification
// hides, out of the way of the reader's flat review, and keeps its message for a reader that
// comes to it late. With Qt 6.8 or later the message goes as an announcement of the window
// instead, which screen readers take for just that.
//
// Messages made in one go, as the guesses held during an animation are handed out together,
// make one message that ends with how the round stands then; so do messages made while the
// window is not the active one, which a screen reader would not speak: they wait until it is.

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

class QWidget;

class Announcer final : public QObject {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    // Says message soon; roundNow is how the round stands after it, for the end of a message
    // that joins several.
    void announce(const QString& message, const QString& roundNow);
    // Says at once what waits, as long as the window is active: before a box takes the reader.
    void flush();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present(const QString& message);

    QWidget* window_;
    QStringList waiting_;
    QString roundNow_;
    bool flushQueued_ = false;
    // Several notifications, used in turn: a reader that looks at one late still finds the
    // message it was shown for, since the next few messages go to the others.
    std::array<QWidget*, 8> notifications_{};
    std::size_t next_ = 0;
};
