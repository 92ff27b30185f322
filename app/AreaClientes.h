#pragma once
// The customer area of the brand's web site. The customer's code and
// password travel as one scrambled parameter ("par=..."); the program hands
// it to the site in the body of a form sent from a short local page, so
// that it never stands in an address (browser history, server logs).

#include <QString>

class TAplicacion;

// "par=" followed by the scrambled code and password; "par=" alone when
// either is empty. The code's first character stays as it is, every other
// character of both becomes two symbols of A-Z0-9 (its character code in
// base 36), and the whole is scrambled with CodificarClave.
QString GenerarParametroAreaClientes(const QString& Codigo, const QString& Password);

// The brand's customer-area page: URLAREACLIENTESVELT +
// "/Areaclientes/AreaClientesVelt.aspx?" for the second brand, else
// URLAREACLIENTES + "/Areaclientes/Default.aspx?"; empty without a site.
QString DireccionAreaClientes(const TAplicacion& a);

// The local page that sends Parametro to Direccion as a form.
QString PaginaEnvioAreaClientes(const QString& Direccion, const QString& Parametro);

// Asks to close the program, checks the customer with the update service,
// opens the customer area with the stored user and password, and ends
// the program (exit logged). True when the program is to end.
bool AbrirAreaClientes(TAplicacion& a);
