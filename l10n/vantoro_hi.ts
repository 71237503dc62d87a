<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>Vantoro</name>
    <message id="account">
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>प्लेलिस्ट जोड़ें</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>आस्पेक्ट रेशियो</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>ऑडियो ट्रैक</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>ऑटो</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>लाइव, फ़िल्में और सीरीज़ हर 2 दिन में अपने-आप अपडेट करें</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>लाइव, फ़िल्में और सीरीज़ हर दिन अपने-आप अपडेट करें</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>लाइव, फ़िल्में और सीरीज़ हर बार ऐप खोलने पर अपने-आप अपडेट करें</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>आप डेमो प्लेलिस्ट नहीं हटा सकते।</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>आप डेमो प्लेलिस्ट में बदलाव नहीं कर सकते।</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>कलाकार</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>कैच-अप</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>भाषा बदलें</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>प्लेलिस्ट बदलें</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>पासवर्ड की पुष्टि करें</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>कनेक्ट करें</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>आपके पास पहले से ही नवीनतम वर्शन है</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>मौजूदा पासवर्ड सही नहीं है</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>कृपया अपना मौजूदा पासवर्ड डालें</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाएं</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>प्लेलिस्ट हटाएं</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>प्लेलिस्ट हटाने के लिए 'हाँ' पर क्लिक करें। रद्द करने के लिए 'नहीं' पर क्लिक करें</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>डिवाइस कुंजी</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>सबटाइटल चालू करें</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U URL डालें</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>प्रोग्राम गाइड</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>ऐप से बाहर निकलने के लिए 'हाँ' पर क्लिक करें। रद्द करने के लिए 'नहीं' पर क्लिक करें।</translation>
    </message>
    <message id="expiration">
        <source>Expiration</source>
        <translation>समाप्ति तिथि</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>पसंदीदा</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>फ़िल्म खोजें</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>लाइव श्रेणियाँ छिपाएं</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>सीरीज़ श्रेणियाँ छिपाएं</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 घंटे का फ़ॉर्मैट</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 घंटे का फ़ॉर्मैट</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>अवधि</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>लाइव चैनलों का क्रम</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>लाइव टीवी</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC पता</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>फ़िल्में</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>नया पासवर्ड</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>कृपया नया पासवर्ड डालें</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>कोई ऑडियो ट्रैक नहीं है या अभी लोड नहीं हुआ है</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>कोई सबटाइटल नहीं है या अभी लोड नहीं हुआ है</translation>
    </message>
    <message id="notification_body">
        <source>Vantoro is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vantoro एक सामान्य मीडिया प्लेयर है और इसमें कोई कंटेंट या प्लेलिस्ट शामिल नहीं है।</translation>
    </message>
    <message id="notification_title">
        <source>Vantoro doesnt sell playlist or subscriptions</source>
        <translation>Vantoro प्लेलिस्ट या सब्सक्रिप्शन नहीं बेचता</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>वेबसाइट खोलें</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>जोड़ने की तारीख के अनुसार क्रमबद्ध करें</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>नंबर के अनुसार क्रमबद्ध करें</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>रेटिंग के अनुसार क्रमबद्ध करें</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>पैरेंटल कंट्रोल पासवर्ड नहीं बदला जा सका</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>पैरेंटल कंट्रोल</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>पैरेंटल पासवर्ड सफलतापूर्वक बदल दिया गया।</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>कृपया नए पासवर्ड की पुष्टि करें</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>पासवर्ड मेल नहीं खाते</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>नीचे बाएं</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>नीचे दाएं</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PIP की जगह</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>ऊपर बाएं</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>ऊपर दाएं</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>चलाएं</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>प्लेबैक स्पीड</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>प्लेबैक बंद करने के लिए 'हाँ' पर क्लिक करें। रद्द करने के लिए 'नहीं' पर क्लिक करें</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>प्लेलिस्ट की समाप्ति तिथि</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>प्लेलिस्ट का नाम</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>रेटिंग</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>हाल ही में देखे गए</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>फिर से लोड करें</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>पसंदीदा से हटाएं</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>जारी रखें</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>क्या आप वहीं से देखना जारी रखना चाहते हैं जहाँ छोड़ा था?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>देखना जारी रखें</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>श्रेणी खोजें</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>चैनल खोजें</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>फ़िल्में खोजें</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>सीज़न</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>बैकग्राउंड का रंग चुनें</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>सबटाइटल का रंग चुनें</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>सीरीज़</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>A से Z क्रम में लगाएं</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Z से A क्रम में लगाएं</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>प्लेबैक बंद करें?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>प्लेलिस्ट संपादित करें</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>सबटाइटल का बैकग्राउंड</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>सबटाइटल का रंग</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>सबटाइटल का आकार</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>सबटाइटल ट्रैक</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>सबटाइटल सेटिंग्स</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>समय फ़ॉर्मैट</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>प्लेलिस्ट जोड़ने या मैनेज करने के लिए वेबसाइट पर नीचे दी गई जानकारी का इस्तेमाल करें</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>ट्रेलर</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>अभी अपडेट करें</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>वर्शन</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>सीज़न देखें</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
</context>
</TS>
