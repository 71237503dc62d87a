<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq">
<context>
    <name>Vantoro</name>
    <message id="account">
        <source>Account</source>
        <translation>Llogaria</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Shto listë luajtjeje</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Raporti i pamjes</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Pista audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Automatik</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Përditëso automatikisht kanalet live, filmat dhe serialet pas 2 ditësh</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Përditëso automatikisht kanalet live, filmat dhe serialet çdo ditë</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Përditëso automatikisht kanalet live, filmat dhe serialet çdo herë</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatike</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Lista demo nuk mund të fshihet.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Lista demo nuk mund të modifikohet.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Aktorët</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Rishiko</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Ndrysho gjuhën</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Ndrysho listën</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Konfirmo fjalëkalimin</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Lidhu</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Versioni aktual është tashmë më i fundit</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Fjalëkalimi aktual nuk është i saktë</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Ju lutemi, shkruani fjalëkalimin aktual</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Fshi listën</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klikoni Po për të fshirë listën. Klikoni Jo për ta anuluar</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Çelësi i pajisjes</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifiko</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Aktivizo titrat</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Shkruani M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Guida TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>DIL</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klikoni Po për të dalë nga aplikacioni. Klikoni Jo për ta anuluar.</translation>
    </message>
    <message id="expiration">
        <source>Expiration</source>
        <translation>Skadon më</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Të preferuarat</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Gjej film</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Fshih kategoritë live</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Fshih kategoritë e serialeve</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Formati 12-orësh</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Formati 24-orësh</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Gjuha</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Kohëzgjatja</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Renditja e kanaleve live</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV live</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Adresa MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filma</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Fjalëkalimi i ri</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Ju lutemi, shkruani një fjalëkalim të ri</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Jo</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Nuk ka pista audio ose ende nuk janë ngarkuar</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Nuk ka titra ose ende nuk janë ngarkuar</translation>
    </message>
    <message id="notification_body">
        <source>Vantoro is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vantoro është një luajtës i përgjithshëm mediash dhe nuk përfshin asnjë përmbajtje apo listë luajtjeje.</translation>
    </message>
    <message id="notification_title">
        <source>Vantoro doesnt sell playlist or subscriptions</source>
        <translation>Vantoro nuk shet lista luajtjeje apo abonime</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Joaktiv</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Hap faqen e internetit</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Rendit sipas datës së shtimit</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Rendit sipas numrit</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Rendit sipas vlerësimit</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Ndryshimi i fjalëkalimit të kontrollit prindëror dështoi</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kontrolli prindëror</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Fjalëkalimi i kontrollit prindëror u ndryshua me sukses.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Ju lutemi, konfirmoni fjalëkalimin e ri</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Fjalëkalimet nuk përputhen</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Poshtë majtas</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Poshtë djathtas</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Pozicioni i PiP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Lart majtas</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Lart djathtas</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Luaj</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Shpejtësia e luajtjes</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klikoni PO për të ndaluar luajtjen. Klikoni JO për ta anuluar</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Data e skadimit të listës</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Emri i listës</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Vlerësimi</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Shikuar së fundi</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Ringarko</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Hiq nga të preferuarat</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Vazhdo</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Të vazhdohet luajtja nga pozicioni i fundit?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Vazhdo shikimin</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Kërko</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Kërko kategori</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Kërko kanale</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Kërko filma</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezoni</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Zgjidh ngjyrën e sfondit</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Zgjidh ngjyrën e titrave</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Rendit A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Rendit Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Të ndalohet luajtja?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Modifiko listën</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>E parazgjedhur</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Sfondi i titrave</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Ngjyra e titrave</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Madhësia e titrave</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Pista e titrave</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Cilësimet e titrave</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formati i orës</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Për të shtuar ose menaxhuar listat, përdorni të dhënat e mëposhtme në faqen e internetit</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Traileri</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>I panjohur</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Përditëso tani</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Versioni</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Shiko sezonin</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Po</translation>
    </message>
</context>
</TS>
