-- The central server's databases and tables as the program uses them: the
-- message database with the crew message board, and the risk database with
-- the risk table of the default questionnaire ("FRAT"). A company whose
-- questionnaire has another name (company settings, questionnaire name) makes
-- its risk table the same way under that name:
--   CREATE TABLE xevhub_Risk.`Company-FRAT` LIKE xevhub_Risk.`FRAT`;
-- The program's account is made by whoever runs the server (see README.md).
CREATE DATABASE xevhub_msg CHARACTER SET utf8mb4;
CREATE DATABASE xevhub_Risk CHARACTER SET utf8mb4;

-- The risk table: row id, the server's insertion stamp, then the seven
-- columns the program writes. LineNumber compares as a number; QScore holds
-- a number as text (question rows leave it empty).
CREATE TABLE xevhub_Risk.`FRAT` (
  `RowID` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `Stamp` TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
  `TripNumber` VARCHAR(64) NOT NULL,
  `TripLeg` VARCHAR(32) NOT NULL,
  `LineNumber` INT NOT NULL,
  `QNumber` VARCHAR(255) NOT NULL DEFAULT '',
  `QResponse` VARCHAR(255) NOT NULL DEFAULT '',
  `QMisc` VARCHAR(255) NOT NULL DEFAULT '',
  `QScore` VARCHAR(32) NOT NULL DEFAULT '',
  KEY `Leg` (`TripNumber`, `TripLeg`)
) ENGINE=InnoDB;

-- The message board: the server numbers the messages; the newest has the
-- highest Index.
CREATE TABLE xevhub_msg.`MsgTable` (
  `Index` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `Author` VARCHAR(16) NOT NULL DEFAULT '',
  `Date` DATE,
  `Time` TIME,
  `TailNumber` VARCHAR(32) NOT NULL DEFAULT '',
  `MsgTxt` TEXT,
  `PaxMsg` CHAR(1) NOT NULL DEFAULT '0'
) ENGINE=InnoDB;
