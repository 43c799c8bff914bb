#pragma once
// The main menu window: the hub of the program that holds the open project.

#include <QMainWindow>

namespace tesk {

inline constexpr const char* kBaseTitle = "実寸・定尺積算（TeskQD7W）・メインメニュー";

class TSecondMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit TSecondMenu(QWidget* parent = nullptr);
};

}  // namespace tesk
