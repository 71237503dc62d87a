import QtQml
import Vantoro.Controls
import Vantoro.Vod

// Opens and closes the pages of a screen: in the home screen's body when
// there is one (`home`), otherwise as pages of the window's stack. Pages are
// given by file, not as a Component of the opening screen: a page shown in
// the body replaces that screen, and a page made from a component of a
// destroyed screen loses its bindings.
QtObject {
    property var home: null

    function show(page, properties) {
        const props = properties || {};
        if (home) {
            props.home = home;
            home.showPage(page, props);
        } else {
            Navigation.push(page, props);
        }
    }
    function close() {
        if (home)
            home.back();
        else
            Navigation.pop();
    }
    // Full-window players always go on the window's stack.
    function pushPlayer(page, properties) {
        Navigation.push(page, properties || {});
    }
}
