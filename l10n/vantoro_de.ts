<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Vantoro</name>
    <message id="account">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Playlist hinzufügen</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Audiospur</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Sender, Filme und Serien alle 2 Tage automatisch aktualisieren</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Sender, Filme und Serien täglich automatisch aktualisieren</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Sender, Filme und Serien bei jedem Laden automatisch aktualisieren</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatische Aktualisierung</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Die Demo-Playlist kann nicht gelöscht werden.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Die Demo-Playlist kann nicht bearbeitet werden.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Besetzung</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Verpasste Sendungen</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Playlist wechseln</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Sie verwenden bereits die neueste Version</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Das aktuelle Passwort ist falsch</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Bitte geben Sie Ihr aktuelles Passwort ein</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Playlist löschen</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klicken Sie auf Ja, um die Playlist zu löschen, oder auf Nein, um abzubrechen.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Geräteschlüssel</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Untertitel einschalten</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U-Link eingeben</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>TV-Programm</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>BEENDEN</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klicken Sie auf Ja, um die App zu beenden, oder auf Nein, um abzubrechen.</translation>
    </message>
    <message id="expiration">
        <source>Expiration</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoriten</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Film suchen</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Live-Kategorien ausblenden</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Serienkategorien ausblenden</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-Stunden-Format</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-Stunden-Format</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sendersortierung</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live-TV</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Bitte geben Sie ein neues Passwort ein</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Keine Audiospuren vorhanden oder noch nicht geladen</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Keine Untertitel vorhanden oder noch nicht geladen</translation>
    </message>
    <message id="notification_body">
        <source>Vantoro is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vantoro ist ein allgemeiner Mediaplayer und enthält keinerlei Inhalte oder Playlists.</translation>
    </message>
    <message id="notification_title">
        <source>Vantoro doesnt sell playlist or subscriptions</source>
        <translation>Vantoro verkauft keine Playlists oder Abonnements</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Website öffnen</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Nach Hinzufügedatum sortieren</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Nach Nummer sortieren</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Nach Bewertung sortieren</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Das Jugendschutz-Passwort konnte nicht geändert werden</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Jugendschutz</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Das Jugendschutz-Passwort wurde erfolgreich geändert.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bitte bestätigen Sie das neue Passwort</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Bild-in-Bild-Position</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klicken Sie auf JA, um die Wiedergabe zu beenden, oder auf NEIN, um abzubrechen.</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Ablaufdatum der Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Playlist-Name</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Zuletzt angesehen</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Wiedergabe an der letzten Stelle fortsetzen?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Weiterschauen</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Kategorie suchen</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Sender suchen</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Filme suchen</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Staffel</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Untertitelfarbe wählen</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Von A bis Z sortieren</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Von Z bis A sortieren</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Wiedergabe beenden?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Playlist bearbeiten</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Untertitelhintergrund</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Untertitelfarbe</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Untertitelgröße</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Untertitelspur</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Untertitel-Einstellungen</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Um Playlists hinzuzufügen oder zu verwalten, geben Sie auf der Website die folgenden Daten ein</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Staffel ansehen</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
