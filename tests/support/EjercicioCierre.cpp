/*
 * Fills the open company in stages: parameters, period, subaccounts, entries and stock. Accounts
 * are written short and expanded to the DigitosPlan of the company, so the parameters must be
 * loaded before the call.
 */
#include "support/EjercicioCierre.h"

#include <QString>
#include <QStringList>
#include <tuple>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "data/InsertarRegistros.h"

void PrepararEjercicioCierre() {
  const int digitos = ParametrosActual().DigitosPlan;
  // Every account goes through this, so the ones in the entries match the keys written in file
  // 415.
  const auto c = [digitos](const char* s) { return ExpandirCuenta(QString::fromLatin1(s), digitos); };
  ParametrosActual().SerieAutomatica = QStringLiteral("AU");
  InsertarRegistroConCampos(12, {QStringLiteral("1")}, {"PERGAN"}, {c("1291")});
  InsertarRegistroConCampos(20, {QStringLiteral("EJ24")}, {"NOM", "INI", "FIN", "MON", "MES", "CER"},
                            {QStringLiteral("Cierre 2024"), 20240101, 20241231, 2, QStringLiteral("P"), QString()});
  for (const auto& [cod, nom, tip] :
       {std::tuple{"1001", "Capital", 0}, std::tuple{"1291", "Resultado", 0}, std::tuple{"3001", "Mercaderías", 5},
        std::tuple{"4301", "Cliente", 1}, std::tuple{"5721", "Banco", 4}, std::tuple{"6001", "Compras", 0},
        std::tuple{"6101", "Variación", 0}, std::tuple{"7001", "Ventas", 0}}) {
    const QString k = c(cod);
    // Group, subgroup and account are the first one, two and three digits of the expanded code:
    // one beginning with 572 gives 5, 57 and 572. Only the goods (kind 5) name an account for
    // their change of stock.
    InsertarRegistroConCampos(415, {k}, {"NOM", "GRU", "SUB", "CTA", "TIP", "EXINEG", "EXIPOS"},
                              {QString::fromUtf8(nom), k.left(1).toInt(), k.left(2).toInt(), k.left(3).toInt(), tip,
                               tip == 5 ? c("6101") : QString(), tip == 5 ? c("6101") : QString()});
  }
  int cod = 0;
  for (const auto& [fec, deb, hab, imp] :
       {std::tuple{20240101, "5721", "1001", 10000.0}, std::tuple{20240315, "6001", "5721", 3000.0},
        std::tuple{20240520, "4301", "7001", 5000.0}}) {
    const QStringList clave{QStringLiteral("EJ24"), QStringLiteral("A"), QString::number(++cod)};
    InsertarRegistroConCampos(7, clave + QStringList{QStringLiteral("1")}, {"FEC", "CTA", "DEB", "HAB"},
                              {fec, c(deb), imp, 0.0});
    InsertarRegistroConCampos(7, clave + QStringList{QStringLiteral("2")}, {"FEC", "CTA", "DEB", "HAB"},
                              {fec, c(hab), 0.0, imp});
  }
  InsertarRegistroConCampos(16, {c("3001"), QStringLiteral("EJ24")}, {"EXI0", "EXI13"}, {0.0, 800.0});
}
