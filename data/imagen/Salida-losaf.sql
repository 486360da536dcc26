-- Which project and mat the results belong to, and a fingerprint of the model and design data
-- they were computed from: results whose fingerprint no longer matches are stale.
CREATE TABLE Origen (
  Proyecto VARCHAR(255),
  Nombre   VARCHAR(10),
  Huella   VARCHAR(40),
  Casos    INTEGER DEFAULT 0
);
