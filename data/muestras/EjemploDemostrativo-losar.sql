-- Sample rigid mats: an L-shaped mat 16 m x 14 m, 0.80 m thick, with an elevator pit, nine
-- columns and two points where the soil stress is wanted; and a plain 12 m x 8 m mat whose
-- punching is not verified.
INSERT INTO LosaG (Qadm, FC, D8) VALUES (2, 250, 0.05);
INSERT INTO LosaDatos (Nombre, Titulo, H, OpcionViga, FS, PPL) VALUES
  ('LR-1', 'LOSA DE FUNDACION TORRE A', 0.80, 0, 1.55, -1),
  ('LR-2', 'LOSA DE FUNDACION TANQUE', 0.60, -1, 1.55, 0);
INSERT INTO LosaVerticesP (Nombre, Numero, x, Y) VALUES
  ('LR-1', 1, 0, 0),
  ('LR-1', 2, 16, 0),
  ('LR-1', 3, 16, 8),
  ('LR-1', 4, 10, 8),
  ('LR-1', 5, 10, 14),
  ('LR-1', 6, 0, 14),
  ('LR-2', 1, 0, 0),
  ('LR-2', 2, 12, 0),
  ('LR-2', 3, 12, 8),
  ('LR-2', 4, 0, 8);
INSERT INTO LosaVAN (Nombre, Numero, Vertices) VALUES ('LR-1', 1, 4);
INSERT INTO LosaVerticesN (Nombre, Area, Numero, x, Y) VALUES
  ('LR-1', 1, 1, 5, 10),
  ('LR-1', 1, 2, 7, 10),
  ('LR-1', 1, 3, 7, 12),
  ('LR-1', 1, 4, 5, 12);
INSERT INTO LosaColumnas (Nombre, Numero, x, Y, P, MX, MY, AX, AY) VALUES
  ('LR-1', 1, 0.4, 0.4, 55, 0, 0, 0.5, 0.5),
  ('LR-1', 2, 8, 0.4, 90, 2.5, 0, 0.5, 0.5),
  ('LR-1', 3, 15.6, 0.4, 60, 0, 0, 0.5, 0.5),
  ('LR-1', 4, 0.4, 7.6, 95, 0, 3, 0.5, 0.5),
  ('LR-1', 5, 8, 7.6, 180, 6, -4, 0.6, 0.6),
  ('LR-1', 6, 15.6, 7.6, 70, 0, 0, 0.5, 0.5),
  ('LR-1', 7, 0.4, 13.6, 50, 0, 0, 0.5, 0.5),
  ('LR-1', 8, 5, 13.6, 65, 0, 0, 0.5, 0.5),
  ('LR-1', 9, 9.6, 13.6, 55, 0, 0, 0.5, 0.5),
  ('LR-2', 1, 1, 1, 45, 0, 0, 0.4, 0.4),
  ('LR-2', 2, 6, 1, 70, 0, 0, 0.4, 0.4),
  ('LR-2', 3, 11, 1, 45, 0, 0, 0.4, 0.4),
  ('LR-2', 4, 1, 7, 40, 0, 0, 0.4, 0.4),
  ('LR-2', 5, 6, 7, 65, 0, 0, 0.4, 0.4),
  ('LR-2', 6, 11, 7, 40, 0, 0, 0.4, 0.4);
INSERT INTO LosaAdicionales (Nombre, Numero, x, Y) VALUES
  ('LR-1', 1, 4, 4),
  ('LR-1', 2, 12, 4);
