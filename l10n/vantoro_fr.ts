<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Vantoro</name>
    <message id="account">
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Ajouter une playlist</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Format d'image</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Mise à jour automatique des chaînes, films et séries tous les 2 jours</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Mise à jour automatique des chaînes, films et séries chaque jour</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Mise à jour automatique des chaînes, films et séries à chaque chargement</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Mise à jour automatique</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Impossible de supprimer la playlist de démonstration.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Impossible de modifier la playlist de démonstration.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Distribution</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Replay</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Changer de langue</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Changer de playlist</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Vous utilisez déjà la dernière version</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Le mot de passe actuel est incorrect</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Veuillez saisir votre mot de passe actuel</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Supprimer la playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Cliquez sur Oui pour supprimer la playlist, ou sur Non pour annuler.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Clé de l'appareil</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Activer les sous-titres</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Saisissez le lien M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Guide TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Cliquez sur Oui pour quitter l'application, ou sur Non pour annuler.</translation>
    </message>
    <message id="expiration">
        <source>Expiration</source>
        <translation>Date d'expiration</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoris</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Rechercher un film</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Masquer des catégories TV</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Masquer des catégories de séries</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Format 12 heures</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Format 24 heures</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Tri des chaînes</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Veuillez saisir un nouveau mot de passe</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Aucune piste audio, ou chargement en cours</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Aucun sous-titre, ou chargement en cours</translation>
    </message>
    <message id="notification_body">
        <source>Vantoro is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vantoro est un lecteur multimédia généraliste : il ne fournit aucun contenu ni aucune playlist.</translation>
    </message>
    <message id="notification_title">
        <source>Vantoro doesnt sell playlist or subscriptions</source>
        <translation>Vantoro ne vend ni playlists ni abonnements</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Ouvrir le site web</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Trier par date d'ajout</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Trier par numéro</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Trier par note</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Impossible de modifier le mot de passe du contrôle parental</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Contrôle parental</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Le mot de passe du contrôle parental a bien été modifié.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Veuillez confirmer le nouveau mot de passe</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Position de l'incrustation</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Cliquez sur OUI pour arrêter la lecture, ou sur NON pour annuler.</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Date d'expiration de la playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nom de la playlist</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Vus récemment</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Reprendre la lecture là où vous vous étiez arrêté ?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Continuer à regarder</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Rechercher une catégorie</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Rechercher une chaîne</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Rechercher un film</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Choisir la couleur de fond</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Choisir la couleur des sous-titres</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Trier de A à Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Trier de Z à A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Arrêter la lecture ?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Modifier la playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Fond des sous-titres</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Couleur des sous-titres</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Taille des sous-titres</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Piste de sous-titres</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Réglages des sous-titres</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Format de l'heure</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Pour ajouter ou gérer vos playlists, saisissez les informations suivantes sur le site web</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Bande-annonce</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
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
        <translation>Regarder la saison</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
</TS>
