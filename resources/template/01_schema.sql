-- Tables of a Tolvane dossier. Texts compare without regard to case, as the
-- program's users expect; CHECK constraints hold every column to its declared
-- type and width, so the database itself refuses a value that does not fit.
-- Dates are ISO text yyyy-mm-dd.

CREATE TABLE version (
  version varchar(30) COLLATE NOCASE CHECK (length(version) <= 30)
);

CREATE TABLE options (
  langue varchar(2) COLLATE NOCASE CHECK (length(langue) <= 2),
  enabled_historique integer CHECK (enabled_historique IS NULL OR typeof(enabled_historique) = 'integer')
);

-- Identity of the establishment, printed at the head of every document.
CREATE TABLE organisation (
  id integer NOT NULL PRIMARY KEY CHECK (id = 1),
  ministere_fr varchar(150) COLLATE NOCASE CHECK (length(ministere_fr) <= 150),
  ministere_ar varchar(150) COLLATE NOCASE CHECK (length(ministere_ar) <= 150),
  direction_fr varchar(150) COLLATE NOCASE CHECK (length(direction_fr) <= 150),
  direction_ar varchar(150) COLLATE NOCASE CHECK (length(direction_ar) <= 150),
  etablissement_fr varchar(150) COLLATE NOCASE CHECK (length(etablissement_fr) <= 150),
  etablissement_ar varchar(150) COLLATE NOCASE CHECK (length(etablissement_ar) <= 150),
  wilaya_fr varchar(60) COLLATE NOCASE CHECK (length(wilaya_fr) <= 60),
  wilaya_ar varchar(60) COLLATE NOCASE CHECK (length(wilaya_ar) <= 60)
);

CREATE TABLE rubriques (
  code_rub integer NOT NULL PRIMARY KEY CHECK (code_rub > 0),
  code_rub_parent integer CHECK (code_rub_parent IS NULL OR typeof(code_rub_parent) = 'integer'),
  rub_ident varchar(10) COLLATE NOCASE CHECK (length(rub_ident) <= 10),
  lib_fr varchar(100) COLLATE NOCASE CHECK (length(lib_fr) <= 100),
  lib_ar varchar(100) COLLATE NOCASE CHECK (length(lib_ar) <= 100)
);

CREATE TABLE articles (
  code_art integer NOT NULL PRIMARY KEY CHECK (code_art > 0),
  code_rub integer CHECK (code_rub IS NULL OR typeof(code_rub) = 'integer'),
  lib_fr varchar(150) COLLATE NOCASE CHECK (length(lib_fr) <= 150),
  lib_ar varchar(150) COLLATE NOCASE CHECK (length(lib_ar) <= 150)
);
CREATE INDEX articles_code_rub ON articles (code_rub);

CREATE TABLE affectations (
  code_affectation integer NOT NULL PRIMARY KEY CHECK (code_affectation > 0),
  lib_fr varchar(100) COLLATE NOCASE CHECK (length(lib_fr) <= 100),
  lib_ar varchar(100) COLLATE NOCASE CHECK (length(lib_ar) <= 100)
);

CREATE TABLE etats (
  code_etat integer NOT NULL PRIMARY KEY CHECK (code_etat BETWEEN 1 AND 255),
  lib_fr varchar(100) COLLATE NOCASE CHECK (length(lib_fr) <= 100),
  lib_ar varchar(100) COLLATE NOCASE CHECK (length(lib_ar) <= 100)
);

CREATE TABLE provenances (
  code_provenance integer NOT NULL PRIMARY KEY CHECK (code_provenance > 0),
  lib_fr varchar(100) COLLATE NOCASE CHECK (length(lib_fr) <= 100),
  lib_ar varchar(100) COLLATE NOCASE CHECK (length(lib_ar) <= 100)
);

-- The register: one row per object, columns in the order positional inserts rely on.
CREATE TABLE inventaire (
  num_inv integer NOT NULL PRIMARY KEY CHECK (num_inv > 0),
  code_art integer CHECK (code_art IS NULL OR typeof(code_art) = 'integer'),
  code_rub integer CHECK (code_rub IS NULL OR typeof(code_rub) = 'integer'),
  date_entree date CHECK (date_entree IS NULL OR date(date_entree, '+0 days') IS date_entree),
  date_sortie date CHECK (date_sortie IS NULL OR date(date_sortie, '+0 days') IS date_sortie),
  code_provenance integer CHECK (code_provenance IS NULL OR typeof(code_provenance) = 'integer'),
  valeur double CHECK (valeur IS NULL OR typeof(valeur) IN ('real', 'integer')),
  code_affectation integer CHECK (code_affectation IS NULL OR typeof(code_affectation) = 'integer'),
  num_serie varchar(25) COLLATE NOCASE CHECK (length(num_serie) <= 25),
  obs varchar(50) COLLATE NOCASE CHECK (length(obs) <= 50),
  code_etat smallint CHECK (code_etat IS NULL OR (typeof(code_etat) = 'integer' AND code_etat BETWEEN -32768 AND 32767))
);
CREATE INDEX inventaire_code_rub ON inventaire (code_rub);
CREATE INDEX inventaire_code_art ON inventaire (code_art);

-- Movement history: one row per object and day on which its assignment or state changed.
CREATE TABLE inventaire_hist (
  num_inv integer NOT NULL CHECK (typeof(num_inv) = 'integer'),
  date_mvt date NOT NULL CHECK (date(date_mvt, '+0 days') IS date_mvt),
  code_affectation integer CHECK (code_affectation IS NULL OR typeof(code_affectation) = 'integer'),
  code_etat smallint CHECK (code_etat IS NULL OR (typeof(code_etat) = 'integer' AND code_etat BETWEEN -32768 AND 32767)),
  code_affectation_new integer CHECK (code_affectation_new IS NULL OR typeof(code_affectation_new) = 'integer'),
  code_etat_new byte CHECK (code_etat_new IS NULL OR (typeof(code_etat_new) = 'integer' AND code_etat_new BETWEEN 0 AND 255)),
  PRIMARY KEY (num_inv, date_mvt)
);
CREATE INDEX inventaire_hist_date_mvt ON inventaire_hist (date_mvt);

-- Inventory sheets: lots of identical objects numbered consecutively.
CREATE TABLE articles_fiche_inventaire (
  code_art integer NOT NULL CHECK (typeof(code_art) = 'integer'),
  num_ficheinv integer NOT NULL CHECK (typeof(num_ficheinv) = 'integer'),
  date_entree date CHECK (date_entree IS NULL OR date(date_entree, '+0 days') IS date_entree),
  num_inv_initial integer CHECK (num_inv_initial IS NULL OR typeof(num_inv_initial) = 'integer'),
  nombre integer CHECK (nombre IS NULL OR typeof(nombre) = 'integer'),
  Caract varchar(250) COLLATE NOCASE CHECK (length(Caract) <= 250),
  code_provenance integer CHECK (code_provenance IS NULL OR typeof(code_provenance) = 'integer'),
  valeur double CHECK (valeur IS NULL OR typeof(valeur) IN ('real', 'integer')),
  code_affectation integer CHECK (code_affectation IS NULL OR typeof(code_affectation) = 'integer'),
  PRIMARY KEY (code_art, num_ficheinv)
);

INSERT INTO version (version) VALUES ('TOLVANE-2010-06-26');
INSERT INTO options (langue, enabled_historique) VALUES ('FR', 1);
