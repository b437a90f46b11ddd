-- Tables of the two local databases, as the server builds them.
-- Tables named m_* go into master.db, tables named u_* into user.db.
-- The fixture builder and the stand-in server both read this file: change tables here only.
--
-- Master ids, levels, counts and points are INTEGER, rates NUMERIC (so 2 stays "2" and 1.5 "1.5"),
-- texts and local date-times ("YYYY-MM-DD HH:MM:SS") TEXT.
-- User tables hold texts exactly as the server sent them: every column is TEXT.
-- A property table (<table>_info) has one row with key 1 and one column per property.

-- Player level table and battle energy
CREATE TABLE m_user_levelup_param (level INTEGER PRIMARY KEY, exp INTEGER, stamina INTEGER,
  battle_cost_rate NUMERIC, friend_num INTEGER);
CREATE TABLE m_battle_cost_lv (level INTEGER PRIMARY KEY, capacity INTEGER);

-- Shop, lottery, items, missions
CREATE TABLE m_product (product_id TEXT PRIMARY KEY, title TEXT, price INTEGER, magic_stone INTEGER,
  incentive_magic_stone INTEGER, type INTEGER, comment TEXT, device_type INTEGER,
  start_datetime TEXT, end_datetime TEXT);
CREATE TABLE m_gacha (gacha_id INTEGER PRIMARY KEY, name TEXT, description TEXT,
  start_datetime TEXT, end_datetime TEXT);
CREATE TABLE m_gacha_image (gacha_image_id INTEGER PRIMARY KEY, gacha_id INTEGER, image_name TEXT,
  unit_id INTEGER, start_datetime TEXT, end_datetime TEXT);
CREATE TABLE m_item (item_type INTEGER, item_id INTEGER, name TEXT, description TEXT,
  PRIMARY KEY (item_type, item_id));
CREATE TABLE m_mission_order (order_id INTEGER PRIMARY KEY, name TEXT, description TEXT);

-- Units
CREATE TABLE m_unit (unit_id INTEGER PRIMARY KEY, unit_type INTEGER, name TEXT, description TEXT,
  rarity INTEGER, race_id INTEGER, cost INTEGER, atk INTEGER, hp INTEGER, atk_max INTEGER, hp_max INTEGER,
  def INTEGER, knockback_hp INTEGER, knockback_hp_max INTEGER, max_level INTEGER, max_skill_level INTEGER,
  growth_pattern_id INTEGER, growth_type_id INTEGER, atk_type INTEGER, atk_spd NUMERIC, atk_delay NUMERIC,
  atk_range NUMERIC, atk_element INTEGER, def_element INTEGER, move_spd NUMERIC, respawn_delay NUMERIC,
  unit_size INTEGER, ability_1 INTEGER, ability_2 INTEGER, ability_3 INTEGER, skill_name TEXT,
  skill_description TEXT, skill_serif TEXT, skill_gauge NUMERIC, unit_skill_ids TEXT,
  unit_skill_effect_id INTEGER, leader_skill_id INTEGER, serif_win TEXT, serif_sortie TEXT,
  unitget_serif TEXT, attack_se TEXT, hit_se TEXT, tribe_id INTEGER, continent_id INTEGER, rare_coin INTEGER);
CREATE TABLE m_unit_leader_skill (leader_skill_id INTEGER PRIMARY KEY, name TEXT, description TEXT,
  skill_kind INTEGER, condition_type INTEGER, condition_param NUMERIC, activate_target INTEGER,
  target_fire TEXT, target_warter TEXT, target_wood TEXT, target_light TEXT, target_dark TEXT,
  effect_hp NUMERIC, effect_atk NUMERIC, effect_def NUMERIC, effect_atksp NUMERIC, effect_movsp NUMERIC,
  effect_critical NUMERIC, effect_gaugesp NUMERIC, effect_respawnsp NUMERIC, effect_getenergy NUMERIC,
  effect_atktower NUMERIC);
CREATE TABLE m_unit_type (unit_type INTEGER PRIMARY KEY, type_name TEXT);
CREATE TABLE m_unit_sell_base (rarity INTEGER PRIMARY KEY, money INTEGER);
CREATE TABLE m_unit_sell_special (unit_id INTEGER PRIMARY KEY, money INTEGER);
CREATE TABLE m_unit_tribe (tribe_id INTEGER PRIMARY KEY, name TEXT);
CREATE TABLE m_unit_continent (continent_id INTEGER PRIMARY KEY, name TEXT);
CREATE TABLE m_unit_evo_materials (base_unit_id INTEGER, evo_unit_id INTEGER, unit_id_1 INTEGER,
  unit_id_2 INTEGER, unit_id_3 INTEGER, unit_id_4 INTEGER, unit_id_5 INTEGER);
CREATE TABLE m_unit_growth_type (type INTEGER, level INTEGER, rarity INTEGER, growth_rate NUMERIC,
  PRIMARY KEY (type, level, rarity));
CREATE TABLE m_unit_growth_level_pattern (pattern INTEGER, level INTEGER, exp INTEGER,
  PRIMARY KEY (pattern, level));
CREATE TABLE m_unit_mix_material_base (rarity INTEGER PRIMARY KEY, exp INTEGER);
CREATE TABLE m_unit_mix_special_material (unit_id INTEGER PRIMARY KEY, exp INTEGER);
CREATE TABLE m_chara (chara_id INTEGER PRIMARY KEY, full_image_reversal INTEGER, overhead_height NUMERIC);
CREATE TABLE m_battle_enemy_unit (enemy_unit_id INTEGER PRIMARY KEY, chara_id INTEGER, name TEXT,
  unit_size INTEGER, lv INTEGER, cost INTEGER, hp INTEGER, knockback_hp INTEGER, atk INTEGER, def INTEGER,
  move_spd NUMERIC, atk_type INTEGER, atk_element INTEGER, def_element INTEGER, atk_spd NUMERIC,
  atk_range NUMERIC, atk_delay NUMERIC, ability TEXT, unit_skill_id TEXT, unit_skill_serif TEXT, serif TEXT,
  serif_2 TEXT, serif_3 TEXT, serif_4 TEXT, serif_5 TEXT, unit_skill_effect_id INTEGER, attack_se TEXT,
  hit_se TEXT, skill_cv TEXT, critical_base_rate NUMERIC, disp_order INTEGER, unit_skill_span NUMERIC,
  skill_rate NUMERIC, unit_skill_cond_hp_rate NUMERIC, boss_flg INTEGER);

-- Skills and abilities
CREATE TABLE m_unit_skill (skill_id INTEGER PRIMARY KEY, skill_type INTEGER, target_type INTEGER,
  target_filter INTEGER, element INTEGER, repeat INTEGER, duration NUMERIC, force NUMERIC,
  variance NUMERIC, reserve NUMERIC, description TEXT);
CREATE TABLE m_unit_ability (ability_id INTEGER PRIMARY KEY, name TEXT, description TEXT,
  trigger_type INTEGER, trigger_rate NUMERIC, effect_ids TEXT);
CREATE TABLE m_unit_ability_effect (ability_effect_id INTEGER PRIMARY KEY, ability_type INTEGER,
  target_type INTEGER, target_filter INTEGER, element INTEGER, duration NUMERIC, force NUMERIC,
  variance NUMERIC, reserve NUMERIC);

-- Village upgrade grades and arena titles
CREATE TABLE m_max_cost (grade INTEGER PRIMARY KEY, need_rank INTEGER);
CREATE TABLE m_max_cost_detail (grade INTEGER, cost_level INTEGER, max_cost INTEGER,
  PRIMARY KEY (grade, cost_level));
CREATE TABLE m_cost_recovery_speed (grade INTEGER PRIMARY KEY, need_rank INTEGER);
CREATE TABLE m_cost_recovery_speed_detail (grade INTEGER, cost_level INTEGER, recovery_cost NUMERIC,
  PRIMARY KEY (grade, cost_level));
CREATE TABLE m_tower_hp (grade INTEGER PRIMARY KEY, need_rank INTEGER, tower_hp INTEGER);
CREATE TABLE m_colosseum_title (title_id INTEGER PRIMARY KEY, name TEXT, colosseum_point INTEGER,
  reward_item_type INTEGER, reward_item_id INTEGER, reward_item_num INTEGER);

-- Quests
CREATE TABLE m_quest_stage (stage_id INTEGER PRIMARY KEY, area_id INTEGER, event_id INTEGER,
  quest_type INTEGER, sub_quest_type INTEGER, stage_name TEXT, battle_bg_no INTEGER, stamina INTEGER,
  difficulty INTEGER, user_exp INTEGER, unit_exp INTEGER, money INTEGER, timeattack_star1 TEXT,
  timeattack_star2 TEXT, timeattack_star3 TEXT);
CREATE TABLE m_quest_stage_limit (stage_id INTEGER, limit_type INTEGER, limit_value TEXT);
CREATE TABLE m_quest_limit (limit_type INTEGER PRIMARY KEY, subject TEXT);
CREATE TABLE m_battle_stage_effect (stage_id INTEGER, effect_type INTEGER, effect_value TEXT);
CREATE TABLE m_battle_stage_effecttype (effect_type INTEGER PRIMARY KEY, subject TEXT);
CREATE TABLE m_battle_stage_rule (stage_id INTEGER, rule_id INTEGER, rule_value TEXT);
CREATE TABLE m_battle_rule (rule_id INTEGER PRIMARY KEY, subject TEXT);
CREATE TABLE m_quest_battle (stage_id INTEGER, battle_seq INTEGER, limit_time INTEGER);
CREATE TABLE m_battle_stage_appear_time (stage_id INTEGER, battle_seq INTEGER, seq INTEGER,
  spawn_time NUMERIC, enemy_unit_id INTEGER);
CREATE TABLE m_quest_reward (stage_id INTEGER, item_type INTEGER, item_id INTEGER, quantity INTEGER);
CREATE TABLE m_quest_mission (mission_type INTEGER, mission_target_id INTEGER, target_condition INTEGER,
  unlock_stage_id INTEGER);
CREATE TABLE m_quest_area (area_id INTEGER PRIMARY KEY, world_id INTEGER, area_name TEXT, description TEXT,
  position_x NUMERIC, position_y NUMERIC, icon_id INTEGER);
CREATE TABLE m_quest_world (world_id INTEGER PRIMARY KEY, world_name TEXT);
CREATE TABLE m_quest_tips (tips_id INTEGER PRIMARY KEY, tips_type INTEGER, tips_sub_id INTEGER,
  stage_id INTEGER, result INTEGER, title TEXT, tips TEXT, device_type INTEGER,
  start_datetime TEXT, end_datetime TEXT);
CREATE TABLE m_quest_lose_navi (area_id INTEGER PRIMARY KEY, navi_ids TEXT);
CREATE TABLE m_quest_event (event_id INTEGER PRIMARY KEY, event_name TEXT, sort_order INTEGER,
  event_type INTEGER, daily_type INTEGER, start_datetime TEXT, end_datetime TEXT);
CREATE TABLE m_quest_event_type (event_type INTEGER PRIMARY KEY, name TEXT);
CREATE TABLE m_quest_event_timetable (event_id INTEGER, start_datetime TEXT, end_datetime TEXT);
CREATE TABLE m_quest_story (story_id INTEGER PRIMARY KEY, area_id INTEGER, story_type INTEGER);

-- Tutorial
CREATE TABLE m_tutorial_unit (tutorial_id INTEGER, grant_type TEXT, unit_id INTEGER, unit_level INTEGER,
  init_exp INTEGER);
CREATE TABLE m_tutorial_quest_stage (tutorial_id INTEGER, tutorial_stage_id INTEGER, stage_name TEXT,
  area_name TEXT, battle_bg_no INTEGER, enemy_tower_no INTEGER, enemy_tower_hp INTEGER, no_repeat INTEGER,
  limit_time NUMERIC, drop_unit_id INTEGER, user_exp INTEGER, unit_exp INTEGER, money INTEGER,
  village_point INTEGER, stamina INTEGER);
CREATE TABLE m_tutorial_battle_helper (tutorial_id INTEGER, unit_id INTEGER, unit_level INTEGER);
CREATE TABLE m_tutorial_battle_enemy_unit (enemy_unit_id INTEGER PRIMARY KEY, chara_id INTEGER, name TEXT,
  unit_size INTEGER, lv INTEGER, cost INTEGER, hp INTEGER, knockback_hp INTEGER, atk INTEGER, def INTEGER,
  move_spd NUMERIC, atk_type INTEGER, atk_element INTEGER, def_element INTEGER, atk_spd NUMERIC,
  atk_range NUMERIC, atk_delay NUMERIC, ability TEXT, unit_skill_serif TEXT, serif TEXT,
  unit_skill_effect_id INTEGER, attack_se TEXT, hit_se TEXT, unit_skill_span NUMERIC, skill_rate NUMERIC,
  unit_skill_cond_hp_rate NUMERIC, boss_flg INTEGER);
CREATE TABLE m_tutorial_battle_stage_appear_time (stage_id INTEGER, battle_seq INTEGER, seq INTEGER,
  spawn_time NUMERIC, enemy_unit_id INTEGER, cond_spawn_type INTEGER, cond_spawn_param NUMERIC,
  drop_unit_rarity TEXT, drop_item_rarity TEXT);
CREATE TABLE m_tutorial_battle_cost_lv (stage_id INTEGER, level INTEGER, cost INTEGER,
  recovery_per_sec NUMERIC, capacity INTEGER);
CREATE TABLE m_tutorial_download (tutorial_id INTEGER, unit_id INTEGER);

-- Navigator
CREATE TABLE m_battle_navi (id INTEGER PRIMARY KEY, stage_id INTEGER, navi_comment TEXT);
CREATE TABLE m_navi_comment (id INTEGER PRIMARY KEY, comment TEXT);

-- Village, materials, recipes, accessories
CREATE TABLE m_village_condition (condition_id INTEGER PRIMARY KEY, village_type INTEGER,
  village_type_id INTEGER, level INTEGER, need_point INTEGER);
CREATE TABLE m_village_condition_detail (condition_id INTEGER, condition_index INTEGER,
  condition_type INTEGER, condition_value INTEGER, PRIMARY KEY (condition_id, condition_index));
CREATE TABLE m_fountain (fountain_id INTEGER PRIMARY KEY, fountain_type INTEGER, name TEXT,
  recovery_time INTEGER, remarks TEXT);
CREATE TABLE m_fountain_level (fountain_id INTEGER, level INTEGER, discription TEXT,
  PRIMARY KEY (fountain_id, level));
CREATE TABLE m_upgrade (upgrade_id INTEGER PRIMARY KEY, upgrade_type INTEGER, name TEXT, remarks TEXT);
CREATE TABLE m_recipe_material (recipe_material_id INTEGER PRIMARY KEY, name TEXT, rarity INTEGER,
  race_id INTEGER, description TEXT);
CREATE TABLE m_recipe (recipe_id INTEGER PRIMARY KEY, need_mana INTEGER, accessory_id INTEGER,
  level INTEGER, restriction_status INTEGER, start_datetime TEXT, end_datetime TEXT, sort INTEGER);
CREATE TABLE m_recipe_composition (recipe_id INTEGER, recipe_material_id INTEGER, need_num INTEGER,
  PRIMARY KEY (recipe_id, recipe_material_id));
CREATE TABLE m_accessory (accessory_id INTEGER PRIMARY KEY, name TEXT, description TEXT, rarity INTEGER,
  ability_id TEXT);
CREATE TABLE m_accessory_price (rarity INTEGER PRIMARY KEY, price INTEGER);

-- Friends, banners, help, campaigns
CREATE TABLE m_friend_invite_message (invite_message_id INTEGER PRIMARY KEY, message TEXT,
  invite_type INTEGER, device_type INTEGER, start_datetime TEXT, end_datetime TEXT);
CREATE TABLE m_banner (banner_id INTEGER PRIMARY KEY, action_type INTEGER, action_option TEXT,
  device_type INTEGER, start_datetime TEXT, end_datetime TEXT, sort INTEGER);
CREATE TABLE m_information_banner (banner_id INTEGER PRIMARY KEY, image_name TEXT, banner_type INTEGER,
  param TEXT, device_type INTEGER, start_datetime TEXT, end_datetime TEXT, sort INTEGER);
CREATE TABLE m_help (id INTEGER PRIMARY KEY, category_id INTEGER, title TEXT, text TEXT);
CREATE TABLE m_help_title (category_id INTEGER PRIMARY KEY, title TEXT);
CREATE TABLE m_campaign (campaign_id INTEGER PRIMARY KEY, campaign_type_id INTEGER, device INTEGER,
  start_datetime TEXT, end_datetime TEXT);
CREATE TABLE m_campaign_quest (campaign_id INTEGER, effect_rate NUMERIC, area_id INTEGER, event_id INTEGER,
  activate_weekday TEXT, activate_time_start TEXT, activate_time_end TEXT);

-- User tables (user.db)
CREATE TABLE u_user (user_id TEXT PRIMARY KEY);
CREATE TABLE u_user_info (key INTEGER PRIMARY KEY, user_id TEXT, invite_code TEXT, name TEXT, comment TEXT,
  level TEXT, exp TEXT, money TEXT, magic_stone_num TEXT, pay_magic_stone_num TEXT,
  free_magic_stone_num TEXT, stamina TEXT, max_stamina TEXT, stamina_all_recovery_time TEXT,
  stamina_plus_time TEXT, unit_num TEXT, invited TEXT, friend_point TEXT, village_point TEXT,
  colosseum_stamina TEXT, colosseum_stamina_updated_at TEXT, colosseum_point TEXT, colosseum_win TEXT,
  colosseum_lose TEXT, leader_unit_uid TEXT, leader_unit_id TEXT, leader_unit_level TEXT, next_exp TEXT);
CREATE TABLE u_unitbox (unit_uid TEXT PRIMARY KEY, unit_id TEXT, level TEXT, exp TEXT,
  unit_skill_level TEXT, atk TEXT, hp TEXT, buffed_atk TEXT, buffed_atk_spd TEXT, buffed_hp TEXT,
  favorite_flg TEXT, is_new TEXT, is_using TEXT, unit_nickname TEXT, friendship TEXT, accessory_uid TEXT,
  rarity TEXT, cost TEXT, race_id TEXT, unit_type TEXT);
CREATE TABLE u_unitbox_info (key INTEGER PRIMARY KEY, unit_num TEXT);
CREATE TABLE u_deck (deck_id TEXT PRIMARY KEY, user_id TEXT, active TEXT, leader_pos TEXT,
  unit_uid_1 TEXT, unit_uid_2 TEXT, unit_uid_3 TEXT, unit_uid_4 TEXT, unit_uid_5 TEXT);
CREATE TABLE u_deck_info (key INTEGER PRIMARY KEY);
CREATE TABLE u_collection (unit_id TEXT PRIMARY KEY, level TEXT, ability_1 TEXT DEFAULT '0',
  ability_2 TEXT DEFAULT '0', ability_3 TEXT DEFAULT '0', loved_flg TEXT DEFAULT '0', is_new TEXT);
CREATE TABLE u_collection_info (key INTEGER PRIMARY KEY);
CREATE TABLE u_quest_stage (stage_id TEXT PRIMARY KEY, area_id TEXT, stage_clear TEXT,
  timeattack_star TEXT, timeattack_record TEXT);
CREATE TABLE u_quest_stage_info (key INTEGER PRIMARY KEY);
CREATE TABLE u_quest_area (area_id TEXT PRIMARY KEY, area_clear TEXT, progress TEXT);
CREATE TABLE u_quest_area_info (key INTEGER PRIMARY KEY);
CREATE TABLE u_quest_world (world_id TEXT PRIMARY KEY, world_clear TEXT);
CREATE TABLE u_quest_world_info (key INTEGER PRIMARY KEY);
CREATE TABLE u_quest_event (event_id TEXT PRIMARY KEY, event_clear TEXT);
CREATE TABLE u_quest_event_info (key INTEGER PRIMARY KEY);
CREATE TABLE u_tutorial (tutorial_id TEXT PRIMARY KEY);
CREATE TABLE u_tutorial_info (key INTEGER PRIMARY KEY, tutorial_id TEXT, checkpoint TEXT, finish TEXT,
  unit_id TEXT, username TEXT);
CREATE TABLE u_parts_tutorial (parts_tutorial_id TEXT PRIMARY KEY, checkpoint TEXT);
CREATE TABLE u_stamina_fruit (id TEXT PRIMARY KEY);
CREATE TABLE u_stamina_fruit_info (key INTEGER PRIMARY KEY, num TEXT, expire_datetime TEXT);
CREATE TABLE u_village (village_type TEXT, village_type_id TEXT, level TEXT, value TEXT,
  PRIMARY KEY (village_type, village_type_id));
CREATE TABLE u_village_info (key INTEGER PRIMARY KEY);
CREATE TABLE u_recipe_material (recipe_material_id TEXT PRIMARY KEY, num TEXT);
CREATE TABLE u_recipe (recipe_material_id TEXT PRIMARY KEY);
CREATE TABLE u_accessory (accessory_uid TEXT PRIMARY KEY, accessory_id TEXT, unit_uid TEXT, unit_id TEXT);
CREATE TABLE u_accessory_info (key INTEGER PRIMARY KEY);
CREATE TABLE u_friend (friend_user_id TEXT PRIMARY KEY, new_flg TEXT, user_name TEXT, user_level TEXT,
  unit_level TEXT, profile_comment TEXT, colosseum_point TEXT, colosseum_win TEXT, colosseum_lose TEXT,
  ability_1 TEXT, ability_2 TEXT, ability_3 TEXT, minutes TEXT, unit_id TEXT, unit_nickname TEXT,
  unit_skill_level TEXT, friendship TEXT, hp TEXT, atk TEXT, buffed_atk TEXT, buffed_hp TEXT,
  buffed_atk_spd TEXT, favorite_flg TEXT, accessory_id TEXT);
CREATE TABLE u_friend_info (key INTEGER PRIMARY KEY, friend_new_count TEXT);
CREATE TABLE u_friend_request (friend_user_id TEXT PRIMARY KEY, user_name TEXT, user_level TEXT,
  unit_level TEXT, profile_comment TEXT, colosseum_point TEXT, colosseum_win TEXT, colosseum_lose TEXT,
  ability_1 TEXT, ability_2 TEXT, ability_3 TEXT, minutes TEXT, unit_id TEXT, unit_nickname TEXT,
  unit_skill_level TEXT, friendship TEXT, hp TEXT, atk TEXT, buffed_atk TEXT, buffed_hp TEXT,
  buffed_atk_spd TEXT, accessory_id TEXT);
CREATE TABLE u_friend_request_info (key INTEGER PRIMARY KEY);
CREATE TABLE u_friend_approval (friend_user_id TEXT PRIMARY KEY, user_name TEXT, user_level TEXT,
  unit_level TEXT, profile_comment TEXT, colosseum_point TEXT, colosseum_win TEXT, colosseum_lose TEXT,
  ability_1 TEXT, ability_2 TEXT, ability_3 TEXT, minutes TEXT, unit_id TEXT, unit_nickname TEXT,
  unit_skill_level TEXT, friendship TEXT, hp TEXT, atk TEXT, buffed_atk TEXT, buffed_hp TEXT,
  buffed_atk_spd TEXT, accessory_id TEXT);
CREATE TABLE u_friend_approval_info (key INTEGER PRIMARY KEY, approval_count TEXT);
-- The friend-point model's own storage (it keeps its value in the user base).
CREATE TABLE u_PointFriend (id TEXT PRIMARY KEY);
CREATE TABLE u_PointFriend_info (key INTEGER PRIMARY KEY);
