/*
 * Clears and sizes the tax-return records of each fiscal year, and turns a filled record into the
 * lines of the agency's file and then into the file itself. The per-year builders are thin fronts
 * that fix the year as a constant and hand the record, as its base type, to one shared routine.
 * The bounds table sizes the arrays, while the year's design decides the pages and their order. A
 * record must be cleared before it is filled, because until then its arrays have no elements and
 * writing to one throws. Generating builds the lines in memory first, and a single refusal stops
 * the write.
 */
#include "corptax/data/ModelosPDFSociedades.h"

#include <algorithm>

#include "common/FicheroAgencia.h"
#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "corptax/data/DisenosModelo200.h"

namespace {

// Resets the part of the record that the years share. The assignment through a base reference
// leaves the fields of the derived year type alone, so the caller resets the whole derived record
// first and sizes its own arrays afterwards.
void limpiarComun(RegistroModelo200& r, int ano) {
  r = RegistroModelo200{};
  r.Ejercicio = ano;
  // A year outside the bounds table gives zeros here, and the arrays sized from l would then stay
  // empty.
  const TLimitesModelo200 l = LimitesModelo200(ano);
  r.Marcas.Dimensionar(l.Marcas);
  for (auto* s : {&r.NombreRepres, &r.NIFRepres, &r.NotariaRepres}) s->Dimensionar(3);
  r.FechaRepres.Dimensionar(3);
  // The lists are split by element type, since a braced list of pointers must have a single type:
  // text here, then whole numbers, then amounts.
  for (auto* s : {&r.Tabla1NIF, &r.Tabla1FJ, &r.Tabla1Repres, &r.Tabla1Nombre, &r.Tabla1Domicilio, &r.Tabla2NIF,
                  &r.Tabla2Nombre, &r.Tabla2Provincia, &r.Tabla3NIF, &r.Tabla3Repres, &r.Tabla3FJ, &r.Tabla3Nombre,
                  &r.Tabla3Provincia, &r.Tabla5Descripcion, &r.Tabla5Nombre, &r.Tabla5FJ, &r.Tabla5Pais,
                  &r.Tabla6Tipo, &r.Tabla6Nombre, &r.Tabla6Pais, &r.NIFPagina19_1, &r.NIFPagina19_2, &r.Tabla4NIF,
                  &r.Tabla4Nombre, &r.Tabla4FJ, &r.Tabla4Vinculacion, &r.Tabla4Pais, &r.Tabla4IP, &r.Tabla4Metodo,
                  &r.Tabla22_1Nombre, &r.Tabla22_3NIF, &r.Tabla22_3Repres, &r.Tabla22_3FJ, &r.Tabla22_3RX,
                  &r.Tabla22_3Nombre, &r.Tabla22_3Provincia}) {
    s->Dimensionar(kFilasModelo200);
  }
  for (auto* s : {&r.Tabla1Provincia, &r.Tabla4Operacion}) s->Dimensionar(kFilasModelo200);
  for (auto* s : {&r.Tabla2Nominal, &r.Tabla2Porcentaje, &r.Tabla2Libros, &r.Tabla2Dividendos, &r.Tabla2Correccion1,
                  &r.Tabla2Correccion2, &r.Tabla2Correccion3, &r.Tabla2Correccion4, &r.Tabla2Capital,
                  &r.Tabla2Reservas, &r.Tabla2Otras, &r.Tabla2Resultado, &r.Tabla3Nominal, &r.Tabla3Porcentaje,
                  &r.Tabla5Importe, &r.Tabla6Valor, &r.Tabla6Porcentaje, &r.Tabla4Importe, &r.Tabla22_1Base,
                  &r.Tabla22_1Porcentaje, &r.Tabla22_2Base, &r.Tabla22_2Porcentaje, &r.Tabla22_3Base,
                  &r.Tabla22_3Porcentaje}) {
    s->Dimensionar(kFilasModelo200);
  }
  // Pages 19, 21, 22 and the payment page have their sizes written here as constants, because
  // TLimitesModelo200 has no members for them.
  const std::pair<TSerie200<double>*, int> importes[] = {
      {&r.ImportesPagina3, l.Pagina3},        {&r.ImportesPagina4, l.Pagina4},   {&r.ImportesPagina5, l.Pagina5},
      {&r.ImportesPagina6, l.Pagina6},        {&r.ImportesPagina7, l.Pagina7},   {&r.ImportesPagina8, l.Pagina8},
      {&r.ImportesPagina9, l.Pagina9},        {&r.ImportesPagina10, l.Pagina10}, {&r.ImportesPagina11, l.Pagina11},
      {&r.ImportesPagina12, l.Pagina12},      {&r.ImportesPagina13, l.Pagina13}, {&r.ImportesPagina14, l.Pagina14},
      {&r.ImportesPagina15, l.Pagina15},      {&r.PorcentajesPagina15, l.Porcentajes15},
      {&r.ImportesPagina16, l.Pagina16},      {&r.ImportesPagina17, l.Pagina17}, {&r.ImportesPagina18, l.Pagina18},
      {&r.ImportesPagina19, 3},               {&r.ImportesAnoPagina20, l.AnoPagina20},
      {&r.ImportesPagina20, l.Pagina20},      {&r.ImportesPagina21, 3},          {&r.ImportesPagina22, 7},
      {&r.ImportesPaginaDID, 5}};
  for (const auto& [serie, n] : importes) serie->Dimensionar(n);
  r.NIFPagina21.Dimensionar(2);
  r.TextoPagina21.Dimensionar(2);
  r.LetrasPaginaDID.Dimensionar(3);
}

// Copies of a page in the file, and entries of it in the page list.
int copias(const RegistroModelo200& r, int pagina) {
  switch (pagina) {
    case 2: return std::max(r.NumeroPaginas2, 0);
    case 9: return r.TipoPyG == 2 ? 1 : 0;
    case 15: return r.HayPagina15 ? 1 : 0;
    case 16: return r.HayPagina16 ? 1 : 0;
    case 17: return r.HayPagina17 ? 1 : 0;
    case 18: return r.HayPagina18 ? 1 : 0;
    case 19: return std::max(r.NumeroPaginas19, 0);
    case 20: return std::max(r.NumeroPaginas20, 0);
    case 21: return r.HayPagina21 ? 1 : 0;
    // With the switch on, a count of 0 still writes one copy and a count of 3 writes three; with
    // it off, nothing is written whatever the count.
    case 22: return r.HayPagina22 ? std::max(r.NumeroPaginas22, 1) : 0;
    // Pages without a case of their own, the payment page among them, are written exactly once.
    default: return 1;
  }
}

// Page 22 takes N22 - 1 entries whatever its switch says; the payment
// page none ("DIDFIN" closes the list).
int entradas(const RegistroModelo200& r, int pagina) {
  // With NumeroPaginas22 at 3 the list gets two entries, while copias gives three lines if the
  // page is switched on. The max turns the -1 of a zero count into 0.
  if (pagina == 22) return std::max(r.NumeroPaginas22 - 1, 0);
  if (pagina == kPaginaDID) return 0;
  return copias(r, pagina);
}

// Builds the page list first, then the opening line, the page copies and the closing line. The
// design pointer is dereferenced directly, so ano must be a year that has a design; it comes from
// the caller and not from r.Ejercicio.
TFicheroModelo construirFichero(const RegistroModelo200& r, int ano, const TIdentificacionPrograma& programa) {
  TFicheroModelo f;
  const TDisenoModelo200& d = *DisenoModelo200(ano);
  QString vector;
  for (const TPaginaModelo200& p : d.Paginas) {
    // A page's entry is repeated once per copy: two copies of page 2 add it twice, before the
    // entries of the next page in the design.
    for (int i = entradas(r, p.Pagina); i > 0; --i) vector += p.EntradaVector;
  }
  vector += QStringLiteral("DIDFIN");
  // An overlong list is noted as a refusal but does not stop the building, so the refusals of the
  // later lines are gathered along with it.
  if (vector.size() > d.AnchoVector) {
    f.Rechazos.append(QStringLiteral("La relación de páginas del registro %1 no cabe en sus %2 posiciones")
                          .arg(d.Apertura.Nombre)
                          .arg(d.AnchoVector));
  }
  // The list must be complete by now, since this line carries it; the page and closing lines get
  // an empty string in its place.
  f.Lineas.append(ConstruirLinea(d.Apertura, TCopiaModelo200{&r, 1, vector, &programa}, f.Rechazos));
  for (const TPaginaModelo200& p : d.Paginas) {
    const int n = copias(r, p.Pagina);
    for (int copia = 1; copia <= n; ++copia) {
      f.Lineas.append(ConstruirLinea(p.Diseno, TCopiaModelo200{&r, copia, QString(), &programa}, f.Rechazos));
    }
  }
  f.Lineas.append(ConstruirLinea(d.Cierre, TCopiaModelo200{&r, 1, QString(), &programa}, f.Rechazos));
  // This goes to Errores and not to Rechazos, so a missing developer's tax id is reported but does
  // not keep generarFichero from writing the file.
  if (programa.NIFDesarrollador.trimmed().isEmpty()) {
    f.Errores.append(
        QStringLiteral("No se ha indicado el NIF del desarrollador del programa (NIFDESARROLLADOR en SERVICIOS.VZK)"));
  }
  return f;
}

// The one output routine of every year: refusals are shown and write
// nothing; the file goes through the agency files' writer.
bool generarFichero(const TFicheroModelo& f, const QString& carpeta, const QString& nombre, QStringList* errores) {
  // Copied before the refusals are looked at, so the caller gets the builder's errors even when
  // nothing is written. Whatever the list held before is replaced.
  if (errores) *errores = f.Errores;
  if (!f.Rechazos.isEmpty()) {
    MensajeAviso(QStringLiteral("No se ha generado el fichero del modelo 200"), f.Rechazos.join(QLatin1Char('\n')));
    return false;
  }
  return EscribirFicheroAgencia(carpeta, nombre, f.Lineas, TCodigoPagina::Iso88591, false);
}

// The first 8 characters of the tax id as text 2/9 (trailing blanks kept)
// and the year's ending.
QString nombrePorNIF(const RegistroModelo200& r, const QString& final) {
  // The text is brought to its nine places before the cut, so a full nine-character tax id loses
  // its last character.
  return NormalizarTexto(r.NIF, 2, 9).left(8) + final;
}

}  // namespace

// The rows are filled by position, so the columns must follow the member order of
// TLimitesModelo200. All members are int, and two swapped columns would compile without a warning.
// A year that is not in the table gives zeros.
TLimitesModelo200 LimitesModelo200(int Ano) {
  //                 año   Mar  p3  p4  p5  p6  p7  p8  p9  p10  p11  p12  p13 p14 p15  %15 p16 p17  p18  18b m18b a20 p20
  static const TLimitesModelo200 tabla[] = {
      {2009, 56, 48, 32, 43, 25, 49, 25, 21, 133, 120, 90, 43, 45, 157, 20, 30, 148, 14, 0, 0, 48, 20},
      {2010, 58, 48, 32, 43, 25, 49, 29, 21, 133, 120, 90, 41, 45, 160, 21, 33, 172, 14, 0, 0, 50, 22},
      {2011, 58, 48, 32, 43, 25, 49, 29, 21, 133, 120, 88, 37, 45, 160, 21, 35, 153, 68, 0, 0, 50, 22},
      {2012, 62, 48, 32, 43, 25, 49, 29, 21, 133, 120, 88, 53, 46, 161, 21, 36, 183, 104, 33, 0, 50, 22},
      {2013, 64, 50, 32, 44, 27, 47, 37, 21, 147, 134, 97, 47, 48, 164, 21, 39, 168, 116, 44, 3, 50, 22}};
  for (const TLimitesModelo200& l : tabla) {
    if (l.Ano == Ano) return l;
  }
  return {};
}

void InicializarModelo200_2009(RegistroModelo200_2009& Registro) {
  Registro = RegistroModelo200_2009{};
  limpiarComun(Registro, 2009);
  // The province of table 22.3 is a number this year.
  Registro.RegistroModelo200::Tabla22_3Provincia.Dimensionar(0);
  // The plain name reaches the numeric array of the 2009 type, which hides the text array of the
  // base. The line above needs the qualified name to empty the text array that limpiarComun has
  // just sized.
  Registro.Tabla22_3Provincia.Dimensionar(kFilasModelo200);
}

void InicializarModelo200_2010(RegistroModelo200_2010& Registro) {
  Registro = RegistroModelo200_2010{};
  limpiarComun(Registro, 2010);
}

void InicializarModelo200_2011(RegistroModelo200_2011& Registro) {
  Registro = RegistroModelo200_2011{};
  limpiarComun(Registro, 2011);
}

void InicializarModelo200_2012(RegistroModelo200_2012& Registro) {
  Registro = RegistroModelo200_2012{};
  limpiarComun(Registro, 2012);
  // limpiarComun sees only the base type, so this array is sized here, after the reset: 33 amounts
  // in 2012.
  Registro.ImportesPagina18bis.Dimensionar(LimitesModelo200(2012).Pagina18bis);
}

void InicializarModelo200_2013(RegistroModelo200_2013& Registro) {
  Registro = RegistroModelo200_2013{};
  limpiarComun(Registro, 2013);
  const TLimitesModelo200 l = LimitesModelo200(2013);
  // Page 18bis has 44 amounts and 3 marks in 2013; both arrays belong to the year's own type.
  Registro.ImportesPagina18bis.Dimensionar(l.Pagina18bis);
  Registro.MarcasPagina18bis.Dimensionar(l.MarcasPagina18bis);
}

TFicheroModelo ConstruirFicheroModelo200_2009(const RegistroModelo200_2009& Registro,
                                              const TIdentificacionPrograma& Programa) {
  return construirFichero(Registro, 2009, Programa);
}

TFicheroModelo ConstruirFicheroModelo200_2010(const RegistroModelo200_2010& Registro,
                                              const TIdentificacionPrograma& Programa) {
  return construirFichero(Registro, 2010, Programa);
}

TFicheroModelo ConstruirFicheroModelo200_2011(const RegistroModelo200_2011& Registro,
                                              const TIdentificacionPrograma& Programa) {
  return construirFichero(Registro, 2011, Programa);
}

TFicheroModelo ConstruirFicheroModelo200_2012(const RegistroModelo200_2012& Registro,
                                              const TIdentificacionPrograma& Programa) {
  return construirFichero(Registro, 2012, Programa);
}

QString NombreFicheroModelo200_2009(const RegistroModelo200_2009& Registro) {
  return nombrePorNIF(Registro, QStringLiteral(".200"));
}

QString NombreFicheroModelo200_2010(const RegistroModelo200_2010& Registro) {
  return nombrePorNIF(Registro, QStringLiteral(".200"));
}

// The year in the ending keeps this name apart from the 2009 and 2010 names of the same tax id.
QString NombreFicheroModelo200_2011(const RegistroModelo200_2011& Registro) {
  return nombrePorNIF(Registro, QStringLiteral("_2011.200"));
}

// Returns true only if there were no refusals and the writer succeeded.
bool GenerarFicheroModelo200_2009(const RegistroModelo200_2009& Registro, QStringList* Errores) {
  return generarFichero(ConstruirFicheroModelo200_2009(Registro, IdentificacionPrograma()), Registro.RutaInternet,
                        NombreFicheroModelo200_2009(Registro), Errores);
}

bool GenerarFicheroModelo200_2010(const RegistroModelo200_2010& Registro, QStringList* Errores) {
  return generarFichero(ConstruirFicheroModelo200_2010(Registro, IdentificacionPrograma()), Registro.RutaInternet,
                        NombreFicheroModelo200_2010(Registro), Errores);
}

bool GenerarFicheroModelo200_2011(const RegistroModelo200_2011& Registro, QStringList* Errores) {
  return generarFichero(ConstruirFicheroModelo200_2011(Registro, IdentificacionPrograma()), Registro.RutaInternet,
                        NombreFicheroModelo200_2011(Registro), Errores);
}

// The name is taken from the record as it stands. InicializarModelo200_2012 leaves it empty, so it
// must be filled in before this call.
bool GenerarFicheroModelo200_2012(const RegistroModelo200_2012& Registro, QStringList* Errores) {
  return generarFichero(ConstruirFicheroModelo200_2012(Registro, IdentificacionPrograma()), Registro.RutaInternet,
                        Registro.NombreFichero, Errores);
}

TFicheroModelo ConstruirFicheroModelo200_2013(const RegistroModelo200_2013& Registro,
                                              const TIdentificacionPrograma& Programa) {
  return construirFichero(Registro, 2013, Programa);
}

// As in 2012, NombreFichero must be set after the record is cleared.
bool GenerarFicheroModelo200_2013(const RegistroModelo200_2013& Registro, QStringList* Errores) {
  return generarFichero(ConstruirFicheroModelo200_2013(Registro, IdentificacionPrograma()), Registro.RutaInternet,
                        Registro.NombreFichero, Errores);
}
