-- Marcus calculator: the slab panels of the project, rewritten whole on every save.
CREATE TABLE Marcus (
  Numero INTEGER DEFAULT 0,
  Carga  DOUBLE DEFAULT 0,   -- tf/m2
  Caso   INTEGER DEFAULT 1,  -- edge-support case 1..9
  LX     DOUBLE DEFAULT 0,   -- m
  LY     DOUBLE DEFAULT 0    -- m
);
