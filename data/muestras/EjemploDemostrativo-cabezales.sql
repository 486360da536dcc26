-- Pile caps of the sample project: one of each family, from the single pile to the 10-pile cap.
INSERT INTO CabezalesP (Nombre, Titulo, P, MX, MY, NP, Diam, AX, AY, OpcionSeparacion) VALUES
  ('CP-1', 'CABEZAL DE UN PILOTE EJE A-1', 45, 0, 0, 0, 0.60, 0.40, 0.40, 0),
  ('CP-2', 'CABEZAL DE DOS PILOTES EJE A-2', 95, 8, 0, 1, 0.50, 0.40, 0.50, 0),
  ('CP-3', 'CABEZAL DE TRES PILOTES EJE B-1', 130, 6, 4, 2, 0.50, 0.40, 0.40, 0),
  ('CP-4', 'CABEZAL DE CUATRO PILOTES EJE B-2', 180, 12, 9, 3, 0.50, 0.45, 0.45, 1),
  ('CP-5', 'CABEZAL DE CINCO PILOTES EJE B-3', 230, 15, 10, 4, 0.50, 0.50, 0.50, 0),
  ('CP-6H', 'CABEZAL HEXAGONAL DE SEIS PILOTES EJE C-1', 260, 18, 12, 5, 0.50, 0.50, 0.50, 0),
  ('CP-6R', 'CABEZAL RECTANGULAR DE SEIS PILOTES EJE C-2', 270, 20, 10, 6, 0.50, 0.50, 0.60, 0),
  ('CP-7', 'CABEZAL HEXAGONAL DE SIETE PILOTES EJE C-4', 320, 22, 14, 7, 0.50, 0.55, 0.55, 0),
  ('CP-8', 'CABEZAL DE OCHO PILOTES EJE C-3', 360, 25, 15, 8, 0.60, 0.60, 0.60, 0),
  ('CP-9', 'CABEZAL DE NUEVE PILOTES EJE D-1', 420, 30, 30, 9, 0.60, 0.70, 0.70, 0),
  ('CP-10', 'CABEZAL DE DIEZ PILOTES EJE D-2', 470, 35, 20, 10, 0.60, 0.70, 0.60, 1);
