-- Predefined nomenclature of a new dossier.
--
-- Catalogues come first (codes 1 to 9, identifiers A to I, parent 0), then
-- their sections in catalogue order. A section's identifier is the rank of its
-- catalogue followed by its own rank within it, so that catalogue A with its
-- section 11 reads A11, and catalogue B's sections read 21, 22, ...
-- Articles are filed under sections only; a catalogue holds none of its own.
-- When a new dossier is created without this content, its sections and
-- articles are deleted and the catalogues stay.

-- Catalogues
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (1, 0, 'A', 'MOBILIER', 'الأثاث');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (2, 0, 'B', 'MATERIEL INFORMATIQUE', 'عتاد الإعلام الآلي');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (3, 0, 'C', 'MACHINES ET MATERIEL DE BUREAU', 'آلات وعتاد المكتب');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (4, 0, 'D', 'MATERIEL ROULANT', 'وسائل النقل');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (5, 0, 'E', 'OUTILLAGE ET MATERIEL D''ENTRETIEN', 'العدد وعتاد الصيانة');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (6, 0, 'F', 'MATERIEL PEDAGOGIQUE ET SCIENTIFIQUE', 'العتاد التربوي والعلمي');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (7, 0, 'G', 'MATERIEL DE CUISINE ET DE RESTAURATION', 'عتاد المطبخ والإطعام');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (8, 0, 'H', 'EQUIPEMENT SPORTIF', 'التجهيزات الرياضية');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (9, 0, 'I', 'EQUIPEMENTS TECHNIQUES ET DE SECURITE', 'التجهيزات التقنية وتجهيزات الأمن');

-- Sections of catalogue A - MOBILIER
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (10, 1, '11', 'MOBILIER DE BUREAU', 'أثاث المكاتب');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (11, 1, '12', 'MOBILIER SCOLAIRE', 'الأثاث المدرسي');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (12, 1, '13', 'MOBILIER DE RANGEMENT', 'أثاث الترتيب والحفظ');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (13, 1, '14', 'MOBILIER D''HEBERGEMENT', 'أثاث الإيواء');

-- Sections of catalogue B - MATERIEL INFORMATIQUE
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (14, 2, '21', 'ORDINATEURS ET SERVEURS', 'الحواسيب والخوادم');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (15, 2, '22', 'PERIPHERIQUES', 'الملحقات الطرفية');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (16, 2, '23', 'RESEAU ET ALIMENTATION ELECTRIQUE', 'الشبكات والتغذية الكهربائية');

-- Sections of catalogue C - MACHINES ET MATERIEL DE BUREAU
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (17, 3, '31', 'MACHINES DE REPRODUCTION', 'آلات النسخ والسحب');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (18, 3, '32', 'MACHINES DE BUREAU', 'آلات المكتب');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (19, 3, '33', 'MATERIEL DE TELEPHONIE', 'عتاد الهاتف');

-- Sections of catalogue D - MATERIEL ROULANT
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (20, 4, '41', 'VEHICULES DE TOURISME', 'السيارات السياحية');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (21, 4, '42', 'VEHICULES UTILITAIRES', 'السيارات النفعية');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (22, 4, '43', 'VEHICULES DE TRANSPORT DE PERSONNES', 'مركبات نقل الأشخاص');

-- Sections of catalogue E - OUTILLAGE ET MATERIEL D'ENTRETIEN
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (23, 5, '51', 'OUTILLAGE ELECTRIQUE', 'العدد الكهربائية');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (24, 5, '52', 'OUTILLAGE A MAIN', 'العدد اليدوية');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (25, 5, '53', 'MATERIEL DE NETTOYAGE ET D''ENTRETIEN', 'عتاد التنظيف والصيانة');

-- Sections of catalogue F - MATERIEL PEDAGOGIQUE ET SCIENTIFIQUE
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (26, 6, '61', 'MATERIEL DE LABORATOIRE', 'عتاد المخبر');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (27, 6, '62', 'MATERIEL DIDACTIQUE', 'الوسائل التعليمية');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (28, 6, '63', 'MATERIEL AUDIOVISUEL', 'العتاد السمعي البصري');

-- Sections of catalogue G - MATERIEL DE CUISINE ET DE RESTAURATION
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (29, 7, '71', 'EQUIPEMENT DE CUISSON ET DE PREPARATION', 'تجهيزات الطهي والتحضير');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (30, 7, '72', 'MATERIEL FRIGORIFIQUE', 'عتاد التبريد');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (31, 7, '73', 'MATERIEL DE REFECTOIRE', 'عتاد المطعم');

-- Sections of catalogue H - EQUIPEMENT SPORTIF
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (32, 8, '81', 'EQUIPEMENT DE SPORTS COLLECTIFS', 'تجهيزات الرياضات الجماعية');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (33, 8, '82', 'EQUIPEMENT DE GYMNASTIQUE ET D''ATHLETISME', 'تجهيزات الجمباز وألعاب القوى');

-- Sections of catalogue I - EQUIPEMENTS TECHNIQUES ET DE SECURITE
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (34, 9, '91', 'CHAUFFAGE ET CLIMATISATION', 'التدفئة والتكييف');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (35, 9, '92', 'MATERIEL DE SECURITE', 'عتاد الأمن والسلامة');
INSERT INTO rubriques (code_rub, code_rub_parent, rub_ident, lib_fr, lib_ar) VALUES (36, 9, '93', 'MATERIEL ELECTRIQUE ET HYDRAULIQUE', 'العتاد الكهربائي والمائي');

-- Articles of section A11 - MOBILIER DE BUREAU
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (1, 10, 'BUREAU DE DIRECTION', 'مكتب المدير');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (2, 10, 'BUREAU SIMPLE', 'مكتب عادي');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (3, 10, 'BUREAU INFORMATIQUE', 'مكتب للحاسوب');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (4, 10, 'FAUTEUIL DE DIRECTION', 'كرسي المدير');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (5, 10, 'FAUTEUIL VISITEUR', 'كرسي الزوار');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (6, 10, 'CHAISE DE BUREAU', 'كرسي مكتب');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (7, 10, 'TABLE DE REUNION', 'طاولة اجتماعات');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (8, 10, 'CANAPE', 'أريكة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (9, 10, 'TABLE BASSE', 'طاولة منخفضة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (10, 10, 'PORTE-MANTEAU', 'مشجب');

-- Articles of section A12 - MOBILIER SCOLAIRE
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (11, 11, 'TABLE D''ELEVE BIPLACE', 'طاولة تلميذ مزدوجة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (12, 11, 'TABLE D''ELEVE MONOPLACE', 'طاولة تلميذ فردية');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (13, 11, 'CHAISE D''ELEVE', 'كرسي تلميذ');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (14, 11, 'BUREAU DE PROFESSEUR', 'مكتب الأستاذ');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (15, 11, 'TABLEAU MURAL', 'سبورة حائطية');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (16, 11, 'TABLEAU BLANC', 'سبورة بيضاء');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (17, 11, 'ESTRADE', 'منصة');

-- Articles of section A13 - MOBILIER DE RANGEMENT
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (18, 12, 'ARMOIRE METALLIQUE', 'خزانة معدنية');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (19, 12, 'ARMOIRE EN BOIS', 'خزانة خشبية');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (20, 12, 'ARMOIRE VESTIAIRE', 'خزانة ملابس');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (21, 12, 'CLASSEUR METALLIQUE A TIROIRS', 'خزانة ملفات معدنية ذات أدراج');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (22, 12, 'ETAGERE METALLIQUE', 'رف معدني');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (23, 12, 'RAYONNAGE DE BIBLIOTHEQUE', 'رفوف المكتبة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (24, 12, 'CAISSON MOBILE', 'خزانة أدراج متنقلة');

-- Articles of section A14 - MOBILIER D'HEBERGEMENT
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (25, 13, 'LIT METALLIQUE', 'سرير معدني');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (26, 13, 'LIT SUPERPOSE', 'سرير بطابقين');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (27, 13, 'MATELAS', 'مرتبة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (28, 13, 'TABLE DE CHEVET', 'طاولة السرير');

-- Articles of section B21 - ORDINATEURS ET SERVEURS
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (29, 14, 'MICRO-ORDINATEUR DE BUREAU', 'حاسوب مكتبي');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (30, 14, 'ORDINATEUR PORTABLE', 'حاسوب محمول');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (31, 14, 'SERVEUR', 'خادم معلوماتي');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (32, 14, 'TABLETTE NUMERIQUE', 'لوحة رقمية');

-- Articles of section B22 - PERIPHERIQUES
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (33, 15, 'ECRAN D''ORDINATEUR', 'شاشة حاسوب');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (34, 15, 'IMPRIMANTE LASER', 'طابعة ليزر');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (35, 15, 'IMPRIMANTE A JET D''ENCRE', 'طابعة نافثة للحبر');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (36, 15, 'IMPRIMANTE MATRICIELLE', 'طابعة نقطية');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (37, 15, 'SCANNER', 'ماسح ضوئي');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (38, 15, 'DISQUE DUR EXTERNE', 'قرص صلب خارجي');

-- Articles of section B23 - RESEAU ET ALIMENTATION ELECTRIQUE
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (39, 16, 'ONDULEUR', 'مموج (جهاز منع انقطاع التيار)');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (40, 16, 'REGULATEUR DE TENSION', 'منظم التوتر الكهربائي');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (41, 16, 'COMMUTATEUR RESEAU (SWITCH)', 'مبدل الشبكة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (42, 16, 'ROUTEUR', 'موجه الشبكة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (43, 16, 'MODEM', 'مودم');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (44, 16, 'ARMOIRE DE BRASSAGE RESEAU', 'خزانة توصيل الشبكة');

-- Articles of section C31 - MACHINES DE REPRODUCTION
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (45, 17, 'PHOTOCOPIEUR', 'آلة نسخ');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (46, 17, 'DUPLICATEUR', 'آلة سحب');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (47, 17, 'RELIEUSE', 'آلة تجليد');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (48, 17, 'MASSICOT', 'آلة قص الورق');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (49, 17, 'PLASTIFIEUSE', 'آلة تغليف بالبلاستيك');

-- Articles of section C32 - MACHINES DE BUREAU
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (50, 18, 'MACHINE A ECRIRE', 'آلة كاتبة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (51, 18, 'CALCULATRICE IMPRIMANTE', 'آلة حاسبة طابعة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (52, 18, 'DESTRUCTEUR DE DOCUMENTS', 'آلة إتلاف الوثائق');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (53, 18, 'POINTEUSE', 'آلة تسجيل الحضور');

-- Articles of section C33 - MATERIEL DE TELEPHONIE
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (54, 19, 'POSTE TELEPHONIQUE', 'جهاز هاتف');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (55, 19, 'TELECOPIEUR', 'جهاز الفاكس');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (56, 19, 'STANDARD TELEPHONIQUE', 'مقسم هاتفي');

-- Articles of section D41 - VEHICULES DE TOURISME
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (57, 20, 'VEHICULE DE TOURISME', 'سيارة سياحية');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (58, 20, 'VEHICULE TOUT-TERRAIN', 'سيارة رباعية الدفع');

-- Articles of section D42 - VEHICULES UTILITAIRES
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (59, 21, 'CAMIONNETTE', 'شاحنة صغيرة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (60, 21, 'FOURGON', 'عربة نقل مغلقة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (61, 21, 'CAMION', 'شاحنة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (62, 21, 'TRACTEUR', 'جرار');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (63, 21, 'REMORQUE', 'مقطورة');

-- Articles of section D43 - VEHICULES DE TRANSPORT DE PERSONNES
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (64, 22, 'MINIBUS', 'حافلة صغيرة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (65, 22, 'AUTOCAR', 'حافلة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (66, 22, 'BUS DE TRANSPORT SCOLAIRE', 'حافلة النقل المدرسي');

-- Articles of section E51 - OUTILLAGE ELECTRIQUE
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (67, 23, 'PERCEUSE ELECTRIQUE', 'مثقاب كهربائي');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (68, 23, 'MEULEUSE', 'مجلخة كهربائية');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (69, 23, 'SCIE ELECTRIQUE', 'منشار كهربائي');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (70, 23, 'POSTE A SOUDER', 'آلة لحام');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (71, 23, 'PONCEUSE', 'آلة صنفرة');

-- Articles of section E52 - OUTILLAGE A MAIN
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (72, 24, 'CAISSE A OUTILS', 'صندوق أدوات');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (73, 24, 'ETABLI', 'منضدة عمل');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (74, 24, 'ETAU', 'ملزمة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (75, 24, 'ECHELLE', 'سلم');

-- Articles of section E53 - MATERIEL DE NETTOYAGE ET D'ENTRETIEN
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (76, 25, 'ASPIRATEUR', 'مكنسة كهربائية');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (77, 25, 'AUTOLAVEUSE', 'آلة غسل الأرضيات');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (78, 25, 'TONDEUSE A GAZON', 'آلة جز العشب');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (79, 25, 'NETTOYEUR HAUTE PRESSION', 'آلة تنظيف بالضغط العالي');

-- Articles of section F61 - MATERIEL DE LABORATOIRE
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (80, 26, 'MICROSCOPE', 'مجهر');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (81, 26, 'BALANCE DE PRECISION', 'ميزان دقيق');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (82, 26, 'ETUVE', 'فرن تجفيف');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (83, 26, 'HOTTE DE LABORATOIRE', 'خزانة شفط الغازات');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (84, 26, 'OSCILLOSCOPE', 'راسم الاهتزاز');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (85, 26, 'GENERATEUR BASSES FREQUENCES', 'مولد الترددات المنخفضة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (86, 26, 'MULTIMETRE', 'جهاز قياس متعدد');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (87, 26, 'PAILLASSE DE LABORATOIRE', 'طاولة التجارب المخبرية');

-- Articles of section F62 - MATERIEL DIDACTIQUE
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (88, 27, 'GLOBE TERRESTRE', 'مجسم الكرة الأرضية');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (89, 27, 'CARTE MURALE', 'خريطة حائطية');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (90, 27, 'MODELE ANATOMIQUE', 'مجسم تشريحي');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (91, 27, 'SQUELETTE HUMAIN', 'هيكل عظمي بشري');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (92, 27, 'TABLEAU INTERACTIF', 'سبورة تفاعلية');

-- Articles of section F63 - MATERIEL AUDIOVISUEL
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (93, 28, 'VIDEOPROJECTEUR', 'جهاز عرض البيانات');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (94, 28, 'RETROPROJECTEUR', 'جهاز عرض الشفافيات');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (95, 28, 'ECRAN DE PROJECTION', 'شاشة عرض');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (96, 28, 'TELEVISEUR', 'جهاز تلفاز');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (97, 28, 'APPAREIL PHOTO NUMERIQUE', 'آلة تصوير رقمية');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (98, 28, 'CAMESCOPE', 'كاميرا فيديو');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (99, 28, 'AMPLIFICATEUR DE SONORISATION', 'مضخم الصوت');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (100, 28, 'ENCEINTE ACOUSTIQUE', 'مكبر صوت');

-- Articles of section G71 - EQUIPEMENT DE CUISSON ET DE PREPARATION
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (101, 29, 'CUISINIERE A GAZ', 'موقد طهي بالغاز');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (102, 29, 'FOUR A GAZ', 'فرن غازي');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (103, 29, 'MARMITE BASCULANTE', 'قدر طهي قلاب');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (104, 29, 'FRITEUSE', 'مقلاة كهربائية');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (105, 29, 'PETRIN', 'عجانة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (106, 29, 'EPLUCHEUSE A LEGUMES', 'آلة تقشير الخضر');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (107, 29, 'HOTTE DE CUISINE', 'شفاط المطبخ');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (108, 29, 'LAVE-VAISSELLE', 'آلة غسل الأواني');

-- Articles of section G72 - MATERIEL FRIGORIFIQUE
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (109, 30, 'REFRIGERATEUR', 'ثلاجة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (110, 30, 'CONGELATEUR', 'مجمد');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (111, 30, 'CHAMBRE FROIDE', 'غرفة تبريد');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (112, 30, 'FONTAINE D''EAU REFRIGEREE', 'موزع ماء مبرد');

-- Articles of section G73 - MATERIEL DE REFECTOIRE
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (113, 31, 'TABLE DE REFECTOIRE', 'طاولة المطعم');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (114, 31, 'BANC DE REFECTOIRE', 'مقعد المطعم');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (115, 31, 'CHARIOT DE SERVICE', 'عربة الخدمة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (116, 31, 'BAIN-MARIE', 'حوض تسخين الأطعمة');

-- Articles of section H81 - EQUIPEMENT DE SPORTS COLLECTIFS
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (117, 32, 'BUT DE HANDBALL', 'مرمى كرة اليد');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (118, 32, 'PANIER DE BASKET-BALL', 'سلة كرة السلة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (119, 32, 'POTEAUX ET FILET DE VOLLEY-BALL', 'عمودا وشبكة الكرة الطائرة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (120, 32, 'TABLE DE TENNIS DE TABLE', 'طاولة كرة الطاولة');

-- Articles of section H82 - EQUIPEMENT DE GYMNASTIQUE ET D'ATHLETISME
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (121, 33, 'TAPIS DE GYMNASTIQUE', 'بساط الجمباز');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (122, 33, 'CHEVAL DE SAUT', 'حصان القفز');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (123, 33, 'BARRES PARALLELES', 'المتوازيان');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (124, 33, 'ESPALIER', 'سلم الجمباز الحائطي');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (125, 33, 'TREMPLIN', 'لوح الارتقاء');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (126, 33, 'HAIE D''ATHLETISME', 'حاجز ألعاب القوى');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (127, 33, 'CHRONOMETRE', 'ميقاتية');

-- Articles of section I91 - CHAUFFAGE ET CLIMATISATION
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (128, 34, 'CLIMATISEUR', 'مكيف هواء');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (129, 34, 'RADIATEUR ELECTRIQUE', 'مدفأة كهربائية');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (130, 34, 'APPAREIL DE CHAUFFAGE A GAZ', 'مدفأة غازية');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (131, 34, 'CHAUDIERE', 'مرجل التدفئة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (132, 34, 'CHAUFFE-EAU', 'سخان ماء');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (133, 34, 'VENTILATEUR', 'مروحة');

-- Articles of section I92 - MATERIEL DE SECURITE
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (134, 35, 'EXTINCTEUR', 'مطفأة حريق');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (135, 35, 'CENTRALE D''ALARME INCENDIE', 'لوحة إنذار الحريق');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (136, 35, 'CAMERA DE SURVEILLANCE', 'كاميرا مراقبة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (137, 35, 'ENREGISTREUR VIDEO DE SURVEILLANCE', 'مسجل فيديو للمراقبة');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (138, 35, 'COFFRE-FORT', 'خزنة حديدية');

-- Articles of section I93 - MATERIEL ELECTRIQUE ET HYDRAULIQUE
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (139, 36, 'GROUPE ELECTROGENE', 'مولد كهربائي');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (140, 36, 'POMPE A EAU', 'مضخة ماء');
INSERT INTO articles (code_art, code_rub, lib_fr, lib_ar) VALUES (141, 36, 'SONNERIE ELECTRIQUE', 'جرس كهربائي');
