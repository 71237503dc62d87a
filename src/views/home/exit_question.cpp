/*
 * Asks before the application ends and lets several questions guard the window together. Each
 * guarding question adds one to a shared count, and the window refuses to close while that count
 * is above zero. A refused close request comes back as a signal that opens the question through
 * PopupService.
 */
#include "exit_question.h"

#include <QCoreApplication>
#include <QPointer>

#include "l10n/app_localizations.h"
#include "shared/config/app_window.h"
#include "views/controls/popup_service.h"

namespace {
int s_guards = 0;

void updateWindow()
{
    if (AppWindow *window = AppWindow::instance())
        window->setRefuseClose(s_guards > 0);
}
} // namespace

ExitQuestion::ExitQuestion(QObject *parent) : QObject(parent) {}

ExitQuestion::~ExitQuestion()
{
    // Gives back this object's share of the count, or the window would go on refusing after it is
    // gone.
    setGuardsWindow(false);
}

int ExitQuestion::guardCount()
{
    return s_guards;
}

void ExitQuestion::setGuardsWindow(bool guards)
{
    // Keeps each object to one share, however often the same value is set.
    if (m_guards == guards)
        return;
    m_guards = guards;
    // When a new screen guards before the old one stops, the count runs 1, 2, 1 and the window
    // refuses throughout.
    s_guards += guards ? 1 : -1;
    QObject::disconnect(m_closeRequests);
    if (guards) {
        if (AppWindow *window = AppWindow::instance())
            m_closeRequests = connect(window, &AppWindow::closeRequested, this, &ExitQuestion::ask);
    }
    updateWindow();
    Q_EMIT guardsWindowChanged();
}

void ExitQuestion::setOpen(bool open)
{
    if (m_open == open)
        return;
    m_open = open;
    Q_EMIT isOpenChanged();
}

void ExitQuestion::ask()
{
    if (m_open)
        return;
    setOpen(true);
    // The pop-up service may hold the callbacks longer than this object lives, so they check a
    // guarded pointer.
    QPointer<ExitQuestion> self(this);
    const auto closed = [self] {
        if (self)
            self->setOpen(false);
    };
    AppLocalizations *texts = AppLocalizations::instance();
    PopupService::instance()->showYesNo(
        texts->text(QStringLiteral("exit_description")), texts->text(QStringLiteral("exit")), HEIGHT,
        [self] {
            if (self)
                self->confirm();
        },
        closed, closed);
}

void ExitQuestion::confirm()
{
    if (AppWindow *window = AppWindow::instance())
        window->closeNow();
    else
        QCoreApplication::exit(0);
}
