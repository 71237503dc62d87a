<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Vantoro</name>
    <message id="account">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Dodaj playlistę</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Proporcje obrazu</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Automatycznie aktualizuj kanały na żywo, filmy i seriale co 2 dni</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Automatycznie aktualizuj kanały na żywo, filmy i seriale codziennie</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Automatycznie aktualizuj kanały na żywo, filmy i seriale przy każdym uruchomieniu</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatyczna aktualizacja</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Nie można usunąć playlisty demonstracyjnej.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Nie można edytować playlisty demonstracyjnej.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Obsada</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Archiwum TV</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Zmień język</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Zmień playlistę</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Masz już najnowszą wersję</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Obecne hasło jest nieprawidłowe</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Wpisz obecne hasło</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Usuń playlistę</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Kliknij Tak, aby usunąć playlistę, lub Nie, aby anulować</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Klucz urządzenia</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Włącz napisy</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Wpisz adres M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Program TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>WYJŚCIE</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Kliknij Tak, aby zamknąć aplikację, lub Nie, aby anulować.</translation>
    </message>
    <message id="expiration">
        <source>Expiration</source>
        <translation>Ważne do</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Ulubione</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Znajdź film</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Ukryj kategorie kanałów na żywo</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Ukryj kategorie seriali</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Format 12-godzinny</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Format 24-godzinny</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Czas trwania</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortowanie kanałów na żywo</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Telewizja na żywo</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Adres MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Wpisz nowe hasło</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Brak ścieżek dźwiękowych lub trwa ich wczytywanie</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Brak napisów lub trwa ich wczytywanie</translation>
    </message>
    <message id="notification_body">
        <source>Vantoro is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vantoro to uniwersalny odtwarzacz multimediów, który nie zawiera żadnych treści ani playlist.</translation>
    </message>
    <message id="notification_title">
        <source>Vantoro doesnt sell playlist or subscriptions</source>
        <translation>Vantoro nie sprzedaje playlist ani subskrypcji</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Otwórz stronę</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sortuj według daty dodania</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sortuj według numeru</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sortuj według oceny</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Nie udało się zmienić hasła rodzicielskiego</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kontrola rodzicielska</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Hasło rodzicielskie zostało zmienione.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Lewy dolny róg</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Prawy dolny róg</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Pozycja PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Lewy górny róg</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Prawy górny róg</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Prędkość odtwarzania</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Kliknij TAK, aby zakończyć odtwarzanie, lub NIE, aby anulować</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Data wygaśnięcia playlisty</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nazwa playlisty</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Ocena</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Ostatnio oglądane</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Odśwież</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Wznowić odtwarzanie od miejsca, w którym skończono?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Kontynuuj oglądanie</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Szukaj kategorii</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Szukaj kanałów</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Szukaj filmów</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezon</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Wybierz kolor tła</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Wybierz kolor napisów</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Sortuj A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Sortuj Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Zatrzymać odtwarzanie?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Edytuj playlistę</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Tło napisów</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Kolor napisów</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Rozmiar napisów</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Napisy</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Ustawienia napisów</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Format czasu</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Aby dodawać playlisty i nimi zarządzać, podaj na stronie poniższe dane</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Zwiastun</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Oglądaj sezon</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
</TS>
