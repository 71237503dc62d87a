<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Vantoro</name>
    <message id="account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Afspeellijst toevoegen</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Beeldverhouding</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Live, films en series na 2 dagen automatisch bijwerken</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Live, films en series elke dag automatisch bijwerken</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Live, films en series elke keer automatisch bijwerken</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Je kunt de demo-afspeellijst niet verwijderen.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Je kunt de demo-afspeellijst niet bewerken.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Cast</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Terugkijken</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Taal wijzigen</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Andere afspeellijst</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Je hebt al de nieuwste versie</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Het huidige wachtwoord klopt niet</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Voer je huidige wachtwoord in</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Afspeellijst verwijderen</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klik op Ja om de afspeellijst te verwijderen. Klik op Nee om te annuleren</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Apparaatsleutel</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Ondertiteling inschakelen</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U invoeren</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Tv-gids</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>AFSLUITEN</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klik op Ja om de app af te sluiten. Klik op Nee om te annuleren.</translation>
    </message>
    <message id="expiration">
        <source>Expiration</source>
        <translation>Vervaldatum</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favorieten</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Film zoeken</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Livecategorieën verbergen</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Seriecategorieën verbergen</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-uursnotatie</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-uursnotatie</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Duur</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortering livezenders</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live-tv</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-adres</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Voer een nieuw wachtwoord in</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Geen audiosporen of nog niet geladen</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Geen ondertiteling of nog niet geladen</translation>
    </message>
    <message id="notification_body">
        <source>Vantoro is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vantoro is een algemene mediaspeler en bevat geen content of afspeellijsten.</translation>
    </message>
    <message id="notification_title">
        <source>Vantoro doesnt sell playlist or subscriptions</source>
        <translation>Vantoro verkoopt geen afspeellijsten of abonnementen</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Website openen</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sorteren op datum toegevoegd</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sorteren op nummer</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sorteren op beoordeling</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Het wachtwoord voor ouderlijk toezicht kon niet worden gewijzigd</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Ouderlijk toezicht</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Het wachtwoord voor ouderlijk toezicht is gewijzigd.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bevestig het nieuwe wachtwoord</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Wachtwoorden komen niet overeen</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Linksonder</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Rechtsonder</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PiP-positie</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Linksboven</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Rechtsboven</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Afspeelsnelheid</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klik op JA om het afspelen te stoppen. Klik op NEE om te annuleren</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Vervaldatum afspeellijst</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Naam afspeellijst</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Beoordeling</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Recent bekeken</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Verwijderen uit favorieten</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Verder kijken waar je gebleven was?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Verder kijken</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Categorie zoeken</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Zenders zoeken</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Films zoeken</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Seizoen</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Achtergrondkleur kiezen</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Ondertitelkleur kiezen</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Sorteren op A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Sorteren op Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Afspelen stoppen?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Afspeellijst bewerken</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Ondertitelachtergrond</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Ondertitelkleur</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Ondertitelgrootte</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Ondertitelspoor</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Ondertitelinstellingen</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Tijdnotatie</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Gebruik de volgende gegevens op de website om afspeellijsten toe te voegen en te beheren</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Nu bijwerken</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Seizoen bekijken</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
