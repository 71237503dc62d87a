<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Vantoro</name>
    <message id="account">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Lägg till spellista</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Bildformat</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Uppdatera live-tv, filmer och serier automatiskt efter 2 dagar</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Uppdatera live-tv, filmer och serier automatiskt varje dag</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Uppdatera live-tv, filmer och serier automatiskt varje gång</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Du kan inte ta bort demospellistan.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Du kan inte redigera demospellistan.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Medverkande</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Catch-up</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Byt språk</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Byt spellista</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Bekräfta lösenord</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Du har redan den senaste versionen</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Det nuvarande lösenordet stämmer inte</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Ange ditt nuvarande lösenord</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Ta bort spellista</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klicka på Ja för att ta bort spellistan. Klicka på Nej för att avbryta</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Enhetsnyckel</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Visa undertexter</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Ange M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Tv-guide</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>AVSLUTA</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klicka på Ja för att avsluta appen. Klicka på Nej för att avbryta.</translation>
    </message>
    <message id="expiration">
        <source>Expiration</source>
        <translation>Giltig till</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoriter</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Hitta film</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Dölj livekategorier</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Dölj seriekategorier</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-timmarsformat</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-timmarsformat</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortering av livekanaler</translation>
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
        <translation>MAC-adress</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmer</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Ange ett nytt lösenord</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Inga ljudspår, eller så har de inte laddats än</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Inga undertexter, eller så har de inte laddats än</translation>
    </message>
    <message id="notification_body">
        <source>Vantoro is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vantoro är en vanlig mediespelare och innehåller varken innehåll eller spellistor.</translation>
    </message>
    <message id="notification_title">
        <source>Vantoro doesnt sell playlist or subscriptions</source>
        <translation>Vantoro säljer inte spellistor eller abonnemang</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Öppna webbplatsen</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sortera efter senast tillagda</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sortera efter nummer</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sortera efter betyg</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Det gick inte att ändra lösenordet för föräldrakontroll</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Föräldrakontroll</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Lösenordet för föräldrakontroll har ändrats.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Bekräfta det nya lösenordet</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Lösenorden matchar inte</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Nere till vänster</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Nere till höger</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PiP-position</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Uppe till vänster</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Uppe till höger</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Uppspelningshastighet</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klicka på JA för att avsluta uppspelningen. Klicka på NEJ för att avbryta</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Spellistans utgångsdatum</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Spellistans namn</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Betyg</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Senast sedda</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Ladda om</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Ta bort från favoriter</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Fortsätt</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Vill du fortsätta där du slutade?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Fortsätt titta</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Sök kategori</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Sök kanaler</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Sök filmer</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Säsong</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Välj bakgrundsfärg</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Välj färg på undertexter</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serier</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Sortera A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Sortera Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Stoppa uppspelningen?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Redigera spellista</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Bakgrund för undertexter</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Färg på undertexter</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Storlek på undertexter</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Undertextspår</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Inställningar för undertexter</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Tidsformat</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Använd följande uppgifter på webbplatsen för att lägga till och hantera spellistor</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Okänt</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Uppdatera nu</translation>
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
        <translation>Titta på säsongen</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
