-- Sample mat strips: a strip of three spans across the sample mat, and one with an overhang
-- beyond its last column.
INSERT INTO FLosaG (FC, FY, D8) VALUES (250, 4200, 0.05);
INSERT INTO FLosaDatos (Nombre, Titulo, NT, H, FS) VALUES
  ('FL-1', 'Franja de losa en el eje B', 0, 0.60, 1.55),
  ('FL-2', 'Franja de losa en el eje 3 con volado', 0, 0.50, 1.55);
INSERT INTO FLosaTramos (Nombre, Numero, LT, W) VALUES
  ('FL-1', 1, 5.00, 12.0), ('FL-1', 2, 6.00, 12.0), ('FL-1', 3, 4.50, 10.0),
  ('FL-2', 1, 5.50, 9.0), ('FL-2', 2, 1.20, 9.0);
INSERT INTO FLosaApoyos (Nombre, Numero, Eje, Apoyo) VALUES
  ('FL-1', 1, '1', -1), ('FL-1', 2, '2', -1), ('FL-1', 3, '3', -1), ('FL-1', 4, '4', -1),
  ('FL-2', 1, 'A', -1), ('FL-2', 2, 'B', -1), ('FL-2', 3, 'C', 0);
