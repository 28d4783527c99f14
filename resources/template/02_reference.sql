-- Identity of the establishment and the reference lists of a new dossier.
-- The identity is a sample, to be replaced by the establishment's own names.

INSERT INTO organisation (id, ministere_fr, ministere_ar, direction_fr, direction_ar, etablissement_fr, etablissement_ar, wilaya_fr, wilaya_ar)
VALUES (1,
  'MINISTERE DE L''EDUCATION NATIONALE', 'وزارة التربية الوطنية',
  'DIRECTION DE L''EDUCATION DE LA WILAYA DE BLIDA', 'مديرية التربية لولاية البليدة',
  'LYCEE EMIR ABDELKADER', 'ثانوية الأمير عبد القادر',
  'BLIDA', 'البليدة');

-- States of an object, from new to written off.
INSERT INTO etats (code_etat, lib_fr, lib_ar) VALUES (1, 'NEUF', 'جديد');
INSERT INTO etats (code_etat, lib_fr, lib_ar) VALUES (2, 'BON ETAT', 'في حالة جيدة');
INSERT INTO etats (code_etat, lib_fr, lib_ar) VALUES (3, 'USAGE', 'مستعمل');
INSERT INTO etats (code_etat, lib_fr, lib_ar) VALUES (4, 'EN PANNE', 'معطل');
INSERT INTO etats (code_etat, lib_fr, lib_ar) VALUES (5, 'HORS SERVICE', 'خارج الخدمة');
INSERT INTO etats (code_etat, lib_fr, lib_ar) VALUES (6, 'REFORME', 'مشطوب من الجرد');

-- Services and rooms holding the objects.
INSERT INTO affectations (code_affectation, lib_fr, lib_ar) VALUES (1, 'DIRECTION', 'مكتب المدير');
INSERT INTO affectations (code_affectation, lib_fr, lib_ar) VALUES (2, 'SECRETARIAT', 'الأمانة');
INSERT INTO affectations (code_affectation, lib_fr, lib_ar) VALUES (3, 'ECONOMAT', 'المقتصدية');
INSERT INTO affectations (code_affectation, lib_fr, lib_ar) VALUES (4, 'SALLE DES PROFESSEURS', 'قاعة الأساتذة');
INSERT INTO affectations (code_affectation, lib_fr, lib_ar) VALUES (5, 'BIBLIOTHEQUE', 'المكتبة');
INSERT INTO affectations (code_affectation, lib_fr, lib_ar) VALUES (6, 'LABORATOIRE', 'المخبر');
INSERT INTO affectations (code_affectation, lib_fr, lib_ar) VALUES (7, 'SALLE INFORMATIQUE', 'قاعة الإعلام الآلي');
INSERT INTO affectations (code_affectation, lib_fr, lib_ar) VALUES (8, 'SALLES DE COURS', 'قاعات الدروس');
INSERT INTO affectations (code_affectation, lib_fr, lib_ar) VALUES (9, 'CANTINE', 'المطعم المدرسي');
INSERT INTO affectations (code_affectation, lib_fr, lib_ar) VALUES (10, 'SALLE DE SPORT', 'القاعة الرياضية');
INSERT INTO affectations (code_affectation, lib_fr, lib_ar) VALUES (11, 'MAGASIN', 'المخزن');

-- How the objects came to the establishment.
INSERT INTO provenances (code_provenance, lib_fr, lib_ar) VALUES (1, 'BUDGET DE FONCTIONNEMENT', 'ميزانية التسيير');
INSERT INTO provenances (code_provenance, lib_fr, lib_ar) VALUES (2, 'BUDGET D''EQUIPEMENT', 'ميزانية التجهيز');
INSERT INTO provenances (code_provenance, lib_fr, lib_ar) VALUES (3, 'ACHAT SUR FONDS PROPRES', 'شراء من الموارد الخاصة');
INSERT INTO provenances (code_provenance, lib_fr, lib_ar) VALUES (4, 'DOTATION DE LA TUTELLE', 'تخصيص من الوصاية');
INSERT INTO provenances (code_provenance, lib_fr, lib_ar) VALUES (5, 'DON', 'هبة');
INSERT INTO provenances (code_provenance, lib_fr, lib_ar) VALUES (6, 'TRANSFERT', 'تحويل');
