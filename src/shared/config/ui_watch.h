#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

class MyApp;

// A developer's watch on the running application, on when the environment
// names VANTORO_UI_WATCH: a 20 ms tick on the UI thread measures how late it
// runs (the longest wait of the UI thread so far), and once a second one
// line on standard error tells it with what the screens show of the
// catalogue and the portal:
//   vantoro-watch: stall_max_ms=38 phase=Ready saved=1 failed=- portal=0 channels=135 movies=105 series=60
// The fault-matrix script (tests/faults) reads these lines. When the
// variable holds a comma list of item names ("tile-live,guideList"), the
// line goes on with the page on top and, for each visible item of those
// names, its middle in window coordinates, its "count" and the length of its
// "text" (-1 when it has none), so that a script can click it:
//   ... page=homeScreen item.tile-live=310,420,-1,-1 item.guideList=900,600,4,-1
class UiWatch : public QObject
{
    Q_OBJECT
public:
    explicit UiWatch(MyApp &root, QObject *parent = nullptr);
    // Starts a watch on `root` when VANTORO_UI_WATCH is set.
    static void startIfAsked(MyApp &root);

private:
    void tick();
    void report();

    MyApp &m_root;
    QTimer m_tick;
    QTimer m_report;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    QStringList m_items; // the item names to report
};
