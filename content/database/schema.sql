-- The tables of game.db. The game itself creates none, and inserts no row into `state` or `sync_info`.

-- So that a file cut short still has the player's progress: the whole schema fits on page 1, and `state` comes next.
PRAGMA page_size = 8192;
CREATE TABLE state (state_id TEXT PRIMARY KEY, state_data TEXT DEFAULT '{}', state_sync INTEGER DEFAULT 0);
INSERT INTO state (state_id) VALUES
  ('GameRecordState'), ('settingsState'), ('inventoryState'), ('currencyState'), ('energyState'), ('progressState'),
  ('rewardState'), ('DressCodesState'), ('rateUsState'), ('socialState'), ('teamState'), ('matchState');

-- The bake sets the version.
CREATE TABLE db_version (db_version_version INTEGER);
INSERT INTO db_version VALUES (1);

CREATE TABLE sync_info (sync_info_key TEXT PRIMARY KEY, sync_info_value TEXT DEFAULT '');
INSERT INTO sync_info (sync_info_key) VALUES
  ('token'), ('playerId'), ('lastStateUpdate'), ('lastConfigUpdate'), ('lastSharedStateUpdate'), ('lastSharedUpdate'),
  ('createdDate'), ('configVersion');
INSERT INTO sync_info VALUES ('maxProgress', '0');

-- Catalogues, each filled from the file of its name in this folder, if there is one.
CREATE TABLE item_config (item_config_id TEXT PRIMARY KEY, item_config_data TEXT);
CREATE TABLE item_group_config (item_group_config_id TEXT PRIMARY KEY, item_group_config_data TEXT);
CREATE TABLE category_config (category_config_id TEXT PRIMARY KEY, category_config_data TEXT);
CREATE TABLE collectible_config (collectible_config_id TEXT PRIMARY KEY, collectible_config_data TEXT);
CREATE TABLE general_parameter_config (general_parameter_config_id TEXT PRIMARY KEY, general_parameter_config_data TEXT);
CREATE TABLE text_config (text_config_id TEXT PRIMARY KEY, text_config_data TEXT);
CREATE TABLE rank_config (rank_config_id TEXT PRIMARY KEY, rank_config_data TEXT);
CREATE TABLE reward_config (reward_config_id TEXT PRIMARY KEY, reward_config_data TEXT);
CREATE TABLE reward_item_config (reward_item_config_id TEXT PRIMARY KEY, reward_item_config_data TEXT);
CREATE TABLE vanta_config (vanta_config_id TEXT PRIMARY KEY, vanta_config_data TEXT);
CREATE TABLE achievement_config (achievement_config_id TEXT PRIMARY KEY, achievement_config_data TEXT);
CREATE TABLE leaderboard_config (leaderboard_config_id TEXT PRIMARY KEY, leaderboard_config_data TEXT);
CREATE TABLE event_config (event_config_id TEXT PRIMARY KEY, event_config_data TEXT);

-- Lists of the player's records.
CREATE TABLE level_state (
  level_state_id TEXT PRIMARY KEY, level_state_data TEXT,
  level_state_sync INTEGER DEFAULT 0);
CREATE TABLE event_state (
  event_state_id TEXT PRIMARY KEY, event_state_data TEXT,
  event_state_sync INTEGER DEFAULT 0);
CREATE TABLE request_state (
  request_state_id TEXT PRIMARY KEY, request_state_data TEXT,
  request_state_sync INTEGER DEFAULT 0);
CREATE TABLE relationship_state (
  relationship_state_id TEXT PRIMARY KEY, relationship_state_data TEXT,
  relationship_state_sync INTEGER DEFAULT 0);
CREATE TABLE relationship_score_state (
  relationship_score_state_id TEXT PRIMARY KEY, relationship_score_state_data TEXT,
  relationship_score_state_sync INTEGER DEFAULT 0);
