// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace tavrino {

// Makes a screen reader speak a line of news that no control with the focus carries. It is a control of no
// size, never seen, that the accessibility bus presents as a notification named by the news and shown anew
// for each announcement: screen readers speak a notification when it shows, whatever has the focus.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void Announce(const QString& news);
};

} // namespace tavrino
