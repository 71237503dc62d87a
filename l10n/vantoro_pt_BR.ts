<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Vantoro</name>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Atualizar automaticamente canais, filmes e séries a cada carregamento</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Não é possível excluir a lista de demonstração.</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Trocar de lista</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Você já está usando a versão mais recente</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>A senha atual está incorreta</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Digite sua senha atual</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Excluir lista</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Clique em Sim para excluir a lista ou em Não para cancelar.</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Digite o link M3U</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Clique em Sim para sair do aplicativo ou em Não para cancelar.</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Buscar filme</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV ao vivo</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nova senha</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Digite uma nova senha</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Sem faixas de áudio ou ainda carregando</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Sem legendas ou ainda carregando</translation>
    </message>
    <message id="notification_body">
        <source>Vantoro is General Media Player and it doesnt include any content or playlists.</source>
        <translation>O Vantoro é um reprodutor de mídia genérico e não inclui nenhum conteúdo nem listas de reprodução.</translation>
    </message>
    <message id="notification_title">
        <source>Vantoro doesnt sell playlist or subscriptions</source>
        <translation>O Vantoro não vende listas de reprodução nem assinaturas</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ordenar por avaliação</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Não foi possível alterar a senha do controle parental</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Controle parental</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>A senha do controle parental foi alterada com sucesso.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Confirme a nova senha</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Avaliação</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Assistidos recentemente</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Continuar a reprodução de onde você parou?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Continuar assistindo</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Buscar categoria</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Buscar canais</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Buscar filmes</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Configurações de legendas</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Para adicionar ou gerenciar as listas, use os seguintes dados no site</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Assistir à temporada</translation>
    </message>
</context>
</TS>
