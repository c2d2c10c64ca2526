// The document library, embedded by other pages as a tab: <DocumentLibrary kind="policy" />.
export { DocumentLibrary, type DocumentLibraryProps } from './DocumentLibrary';
export { DocumentsPage } from './DocumentsPage';
