/*
 * Defines the replies about service addresses, start-up checks, login and the account. A type
 * derived from ResponseBase is a whole reply, while a WireRecord is a part held inside one. Field
 * names follow the wire names, and FIELDS_AFTER puts a reply's own fields behind those of its
 * base.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

struct ResponseURL : ResponseBase {
    std::string api_url;
    std::string res_url;
    std::string img_url;
    std::string res_ver;
    std::string data_version;
    FIELDS_AFTER(ResponseBase, api_url, res_url, img_url, res_ver, data_version);
};

// Most flags here are int with 0 as the default, while is_temp_user is a real bool. A new member
// has to be added to the FIELDS_AFTER list as well as declared.
struct ResponseCheck : ResponseBase {
    int is_regist = 0;
    int is_update_app = 0;
    int is_update_data = 0;
    int is_m = 0;
    std::string m_text;
    int m_e_time = 0;
    int is_update_tos = 0;
    int is_update_pp = 0;
    bool is_temp_user = false;
    std::string version_tos;
    std::string version_pp;
    // The addresses start out empty, so an empty string cannot tell an address that was sent empty
    // from one that was never set.
    std::string url_official;
    std::string url_tos;
    std::string url_pp;
    std::string url_c;
    std::string url_sct;
    std::string url_psa;
    std::string url_info;
    std::string url_contact;
    std::string url_regist;
    std::string url_fb;
    std::string url_twitter;
    std::string url_google;
    std::string url_yahoo;
    std::string url_line;
    std::string url_siwa;
    std::string url_store;
    std::string path_title_image;
    std::string name;
    int account_type = 0;
    FIELDS_AFTER(ResponseBase, is_regist, is_update_app, is_update_data, is_m, m_text, m_e_time, is_update_tos,
                 is_update_pp, is_temp_user, version_tos, version_pp, url_official, url_tos, url_pp, url_c, url_sct,
                 url_psa, url_info, url_contact, url_regist, url_fb, url_twitter, url_google, url_yahoo, url_line,
                 url_siwa, url_store, path_title_image, name, account_type);
};

struct ResponseLoginCheck : ResponseBase {
    int is_other_login = 0;
    FIELDS_AFTER(ResponseBase, is_other_login);
};

struct ResponseLogin : ResponseBase {
    std::int16_t is_tutorial_end = 0;
    std::int16_t is_data_clear = 0;
    std::int16_t continue_explore = 0;
    FIELDS_AFTER(ResponseBase, is_tutorial_end, is_data_clear, continue_explore);
};

struct Account : WireRecord {
    std::string user_key;
    std::string view_id;
    int is_name = 0;
    FIELDS(user_key, view_id, is_name);
};

struct ResponseAccount : ResponseBase {
    // A Ref can be null, so test it before reading user_key or view_id.
    Ref<Account> account;
    FIELDS_AFTER(ResponseBase, account);
};

struct ResponseDeleteAccount : ResponseBase {
    int join_guild = 0;
    std::string passcode;
    std::string delete_api;
    FIELDS_AFTER(ResponseBase, join_guild, passcode, delete_api);
};

}  // namespace MrlApp::Types::Response
