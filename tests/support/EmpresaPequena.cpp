/*
 * Builds the rows of the company in memory and writes nothing itself. Each subaccount starts from
 * the same six columns, and three of them then receive more. The list is made anew on each call,
 * while the company's own data is one constant object shared by all callers.
 */
#include "support/EmpresaPequena.h"

namespace {

// The levels are prefixes of the code: 57200001 gives GRU 5, SUB 57 and CTA 572. Nombre is read as
// UTF-8 because it may carry accents; the codes are plain digits.
QVariantMap Subcuenta(const char* Codigo, const char* Nombre, int Tipo) {
  const QString c = QString::fromLatin1(Codigo);
  return {{"COD", c},
          {"NOM", QString::fromUtf8(Nombre)},
          {"GRU", c.left(1).toInt()},
          {"SUB", c.left(2).toInt()},
          {"CTA", c.left(3).toInt()},
          {"TIP", Tipo}};
}

}  // namespace

const TDatosEmpresaPequena& DatosEmpresaPequena() {
  // Made on the first call and kept until the program ends, so the reference can be held.
  static const TDatosEmpresaPequena datos;
  return datos;
}

QDateTime RelojEmpresaPequena() { return QDateTime(QDate(2024, 3, 15), QTime(10, 15)); }

QList<TFilaEmpresaPequena> FilasEmpresaPequena() {
  QList<TFilaEmpresaPequena> r;
  // The two periods differ in columns: only 2024 has DEF and only 2025 has ANT, which names 2024.
  // An insert must accept rows of one file with different columns.
  r << TFilaEmpresaPequena{20, {{"COD", "2024"}, {"NOM", "Ejercicio 2024"}, {"INI", 20240101}, {"FIN", 20241231},
                                {"CER", ""}, {"MES", ""}, {"MON", 2}, {"DEF", "*"}}};
  r << TFilaEmpresaPequena{20, {{"COD", "2025"}, {"NOM", "Ejercicio 2025"}, {"INI", 20250101}, {"FIN", 20251231},
                                {"CER", ""}, {"MES", ""}, {"MON", 2}, {"ANT", "2024"}}};
  r << TFilaEmpresaPequena{4, {{"COD", "A"}, {"NOM", "Serie A"}}};
  r << TFilaEmpresaPequena{4, {{"COD", "AUT"}, {"NOM", "Asientos automáticos"}}};
  const struct {
    const char* codigo;
    const char* nombre;
    int tipo;
  } subcuentas[] = {
      {"10000000", "Capital social", 0},
      {"12900000", "Resultado del ejercicio", 0},
      {"30000000", "Mercaderías", 5},
      {"40000001", "Proveedores varios", 2},
      {"40000123", "Suministros Ñandú, S.A.", 2},
      {"43000001", "Clientes varios", 1},
      {"57200001", "Banco cuenta corriente", 4},
      {"60000000", "Compras de mercaderías", 0},
      {"61000000", "Variación de existencias", 0},
      {"62900000", "Otros servicios", 0},
      {"68130000", "Amortización del inmovilizado", 0},
      {"70000000", "Ventas de mercaderías", 0},
      {"28130000", "Amortización acumulada", 0},
  };
  for (const auto& s : subcuentas) {
    QVariantMap f = Subcuenta(s.codigo, s.nombre, s.tipo);
    const QString c = QString::fromLatin1(s.codigo);
    // Both columns name 61000000, whose own row comes later in the list, so an insert must not
    // require that account to be there yet.
    if (c == QLatin1String("30000000")) {
      f["EXINEG"] = QStringLiteral("61000000");
      f["EXIPOS"] = QStringLiteral("61000000");
    }
    if (c == QLatin1String("40000123")) {
      f["NIF"] = QStringLiteral("A11111119");
      f["DIR"] = QStringLiteral("Av. Diagonal 100");
      // An integer, so a leading zero cannot be kept.
      f["POS"] = 8001;
      f["POB"] = QStringLiteral("Barcelona");
      f["PRO"] = QStringLiteral("Barcelona");
      f["CCC"] = QStringLiteral("00491500010512345678");
    }
    if (c == QLatin1String("57200001")) {
      f["CCC"] = QStringLiteral("21000418450200051332");
      f["SUF"] = 0;
      // The same number as Cif in TDatosEmpresaPequena without its dash and dots; change both
      // together.
      f["NIF"] = QStringLiteral("B12345674");
    }
    r << TFilaEmpresaPequena{415, f};
  }
  return r;
}
