<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>Vantoro</name>
    <message id="account">
        <source>Account</source>
        <translation>Λογαριασμός</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Προσθήκη λίστας αναπαραγωγής</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Αναλογία εικόνας</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Κομμάτι ήχου</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Αυτόματη ενημέρωση ζωντανών καναλιών, ταινιών και σειρών κάθε 2 ημέρες</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Αυτόματη ενημέρωση ζωντανών καναλιών, ταινιών και σειρών κάθε μέρα</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Αυτόματη ενημέρωση ζωντανών καναλιών, ταινιών και σειρών σε κάθε εκκίνηση</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Αυτόματα</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Δεν μπορείτε να διαγράψετε τη λίστα αναπαραγωγής επίδειξης.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Δεν μπορείτε να επεξεργαστείτε τη λίστα αναπαραγωγής επίδειξης.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Ηθοποιοί</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Προηγούμενες εκπομπές</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Αλλαγή γλώσσας</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Αλλαγή λίστας αναπαραγωγής</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Επιβεβαίωση κωδικού</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Σύνδεση</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Η τρέχουσα έκδοση είναι ήδη η πιο πρόσφατη</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Ο τρέχων κωδικός δεν είναι σωστός</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Εισαγάγετε τον τρέχοντα κωδικό σας</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Διαγραφή λίστας αναπαραγωγής</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Πατήστε «Ναι» για να διαγράψετε τη λίστα αναπαραγωγής ή «Όχι» για ακύρωση</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Κλειδί συσκευής</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Ενεργοποίηση υποτίτλων</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Εισαγάγετε διεύθυνση M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Οδηγός προγράμματος</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ΕΞΟΔΟΣ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Πατήστε «Ναι» για έξοδο από την εφαρμογή ή «Όχι» για ακύρωση.</translation>
    </message>
    <message id="expiration">
        <source>Expiration</source>
        <translation>Λήξη</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Αγαπημένα</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Εύρεση ταινίας</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Απόκρυψη κατηγοριών ζωντανής τηλεόρασης</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Απόκρυψη κατηγοριών σειρών</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12ωρη μορφή</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24ωρη μορφή</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Διάρκεια</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Ταξινόμηση ζωντανών καναλιών</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Ζωντανή τηλεόραση</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Διεύθυνση MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Ταινίες</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Νέος κωδικός</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Εισαγάγετε νέο κωδικό</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Δεν υπάρχουν κομμάτια ήχου ή δεν έχουν φορτωθεί ακόμη</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Δεν υπάρχουν υπότιτλοι ή δεν έχουν φορτωθεί ακόμη</translation>
    </message>
    <message id="notification_body">
        <source>Vantoro is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Το Vantoro είναι ένα γενικό πρόγραμμα αναπαραγωγής πολυμέσων και δεν περιλαμβάνει κανένα περιεχόμενο ή λίστες αναπαραγωγής.</translation>
    </message>
    <message id="notification_title">
        <source>Vantoro doesnt sell playlist or subscriptions</source>
        <translation>Το Vantoro δεν πουλά λίστες αναπαραγωγής ή συνδρομές</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Άνοιγμα ιστότοπου</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Ταξινόμηση κατά ημερομηνία προσθήκης</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Ταξινόμηση κατά αριθμό</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ταξινόμηση κατά βαθμολογία</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Η αλλαγή του κωδικού γονικού ελέγχου απέτυχε</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Γονικός έλεγχος</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Ο κωδικός γονικού ελέγχου άλλαξε με επιτυχία.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Επιβεβαιώστε τον νέο κωδικό</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Οι κωδικοί δεν ταιριάζουν</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Κάτω αριστερά</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Κάτω δεξιά</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Θέση PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Πάνω αριστερά</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Πάνω δεξιά</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Ταχύτητα αναπαραγωγής</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Πατήστε «ΝΑΙ» για διακοπή της αναπαραγωγής ή «ΟΧΙ» για ακύρωση</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Ημερομηνία λήξης λίστας αναπαραγωγής</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Όνομα λίστας αναπαραγωγής</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Βαθμολογία</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Πρόσφατες προβολές</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Επαναφόρτωση</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Αφαίρεση από τα αγαπημένα</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Συνέχεια</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Συνέχιση αναπαραγωγής από το σημείο που σταματήσατε;</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Συνέχεια παρακολούθησης</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Αναζήτηση κατηγορίας</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Αναζήτηση καναλιών</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Αναζήτηση ταινιών</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Σεζόν</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Επιλογή χρώματος φόντου</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Επιλογή χρώματος υποτίτλων</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Σειρές</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Ταξινόμηση Α-Ω</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Ταξινόμηση Ω-Α</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Διακοπή αναπαραγωγής;</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Επεξεργασία λίστας αναπαραγωγής</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Φόντο υποτίτλων</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Χρώμα υποτίτλων</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Μέγεθος υποτίτλων</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Κομμάτι υποτίτλων</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Ρυθμίσεις υποτίτλων</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Μορφή ώρας</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Για να προσθέσετε ή να διαχειριστείτε λίστες αναπαραγωγής, χρησιμοποιήστε τα παρακάτω στοιχεία στον ιστότοπο</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Τρέιλερ</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Ενημέρωση τώρα</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Παρακολούθηση σεζόν</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
</context>
</TS>
