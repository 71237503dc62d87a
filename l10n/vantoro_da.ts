<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Vantoro</name>
    <message id="account">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Tilføj playliste</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Billedformat</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Lydspor</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Opdater live-tv, film og serier automatisk efter 2 dage</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Opdater live-tv, film og serier automatisk hver dag</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Opdater live-tv, film og serier automatisk hver gang</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Du kan ikke slette demo-playlisten.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Du kan ikke redigere demo-playlisten.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Medvirkende</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Se igen</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Skift sprog</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Skift playliste</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Bekræft adgangskode</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Forbind</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Du har allerede den nyeste version</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Den nuværende adgangskode er forkert</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Indtast din nuværende adgangskode</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Slet playliste</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klik på Ja for at slette playlisten. Klik på Nej for at annullere</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Enhedsnøgle</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Slå undertekster til</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Indtast M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Tv-guide</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>AFSLUT</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klik på Ja for at lukke appen. Klik på Nej for at annullere.</translation>
    </message>
    <message id="expiration">
        <source>Expiration</source>
        <translation>Udløbsdato</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoritter</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Find film</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Skjul live-kategorier</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Skjul seriekategorier</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-timersformat</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-timersformat</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Varighed</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortering af live-kanaler</translation>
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
        <translation>MAC-adresse</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Ny adgangskode</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Indtast en ny adgangskode</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Ingen lydspor, eller de er ikke indlæst endnu</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Ingen undertekster, eller de er ikke indlæst endnu</translation>
    </message>
    <message id="notification_body">
        <source>Vantoro is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vantoro er en almindelig medieafspiller og indeholder hverken indhold eller playlister.</translation>
    </message>
    <message id="notification_title">
        <source>Vantoro doesnt sell playlist or subscriptions</source>
        <translation>Vantoro sælger ikke playlister eller abonnementer</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Åbn hjemmesiden</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sorter efter senest tilføjet</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sorter efter nummer</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sorter efter bedømmelse</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Adgangskoden til forældrekontrol kunne ikke ændres</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Forældrekontrol</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Adgangskoden til forældrekontrol er ændret.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bekræft den nye adgangskode</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Adgangskoderne er ikke ens</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Nederst til venstre</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Nederst til højre</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PiP-placering</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Øverst til venstre</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Øverst til højre</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Afspilningshastighed</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klik på JA for at stoppe afspilningen. Klik på NEJ for at annullere</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Playlistens udløbsdato</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Navn på playliste</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Bedømmelse</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Senest set</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Genindlæs</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Fjern fra favoritter</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Fortsæt</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Vil du fortsætte, hvor du slap?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Fortsæt med at se</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Søg efter kategori</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Søg efter kanaler</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Søg efter film</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sæson</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Vælg baggrundsfarve</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Vælg farve på undertekster</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serier</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Sorter A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Sorter Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Stop afspilningen?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Rediger playliste</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Baggrund for undertekster</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Farve på undertekster</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Størrelse på undertekster</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Undertekstspor</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Indstillinger for undertekster</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Tidsformat</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Brug følgende oplysninger på hjemmesiden for at tilføje og administrere playlister</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Opdater nu</translation>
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
        <translation>Se sæson</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
