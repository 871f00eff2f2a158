-- Those who grant rights to others are given the right to send reminders of
-- overdue fees; everyone else keeps it refused until it is granted.
UPDATE ACESSO_RECURSOS SET FIN_ENVIAR_LEMBRETES = 'SIM' WHERE CAD_NIVEL_ACESSO_FUNC = 'SIM';
