-- Marcus calculator: four slab panels of the sample mat.
INSERT INTO Marcus (Numero, Carga, Caso, LX, LY) VALUES
  (1, 2.00, 1, 4.00, 6.00),
  (2, 2.00, 3, 5.00, 5.00),
  (3, 1.50, 4, 4.50, 5.50),
  (4, 1.80, 8, 3.50, 6.00);
